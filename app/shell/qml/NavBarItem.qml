import QtQuick
import Melodeck.Components
import QtQuick.Templates as T
import Melodeck.Theme

// One item of the phone layout's bottom bar: an icon (or the user's avatar) above a
// one-line label that is clipped, not wrapped. The label may use the gap beside the item
// (`labelRoom`) and shrinks a little before anything is clipped. The selected item is
// bright and bolder.
T.AbstractButton {
    id: item

    property string label
    property int glyph: 0
    property bool selected: false
    // The signed-in user for the profile item; its avatar shows once the user is loaded.
    property var user: null
    // The width the label may take, centred on the item.
    property real labelRoom: width

    readonly property color foreground: selected ? "#FFFFFF" : Qt.rgba(1, 1, 1, 0.5)

    width: 64
    height: 64
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Item {
        Item {
            id: glyphBox
            width: 26
            height: 26
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10

            AppIcon {
                anchors.centerIn: parent
                visible: !(item.user && item.user.loaded)
                glyph: item.glyph
                size: 22
                color: item.foreground
                Behavior on color { ColorAnimation { duration: Motion.ms(160) } }
            }
            UserAvatar {
                anchors.centerIn: parent
                visible: !!(item.user && item.user.loaded)
                radius: 12
                firstName: item.user && item.user.firstName ? item.user.firstName : ""
                lastName: item.user && item.user.lastName ? item.user.lastName : ""
                email: item.user && item.user.email ? item.user.email : ""
                photoUrl: item.user && item.user.photoUrl ? item.user.photoUrl : ""
                themeValue: item.user && item.user.theme ? item.user.theme : ""
                borderColor: item.selected ? "#FFFFFF" : "transparent"
            }
        }
        AppText {
            objectName: "navItemLabel"
            anchors.top: glyphBox.bottom
            anchors.topMargin: 4
            x: (parent.width - width) / 2
            width: Math.max(parent.width, item.labelRoom)
            clip: true
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            horizontalAlignment: Text.AlignHCenter
            text: item.label
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: item.selected ? 800 : 500 })
            color: item.foreground
        }
    }
}
