import QtQuick
import Melodeck.Components
import QtQuick.Templates as T
import Melodeck.Theme

// One item of the phone layout's bottom bar: an icon (or the user's avatar) above its label.
// The label may use the gap beside the item (`labelRoom`, less a margin to its neighbours)
// and shrinks a little to stay on one line; a label still too long at the smallest size (a
// language's longer words) takes two lines, with the icon a little higher. The selected item
// is bright and bolder.
T.AbstractButton {
    id: item

    property string label
    property int glyph: 0
    property bool selected: false
    // The signed-in user for the profile item; its avatar shows once the user is loaded.
    property var user: null
    // The width the label may take, centred on the item.
    property real labelRoom: width
    readonly property real labelWidth: Math.max(width, labelRoom - 4)
    // Measured in the selected weight, so that selecting an item never moves its label: a
    // label too wide for its room closes its letter spacing, and one of several words still
    // too wide at the smallest size takes two lines.
    readonly property bool tight: wide.implicitWidth > labelWidth
    readonly property bool twoLines: label.indexOf(" ") > 0 && narrow.implicitWidth > labelWidth
    readonly property var labelStyle: tight ? { size: twoLines ? 10 : 11, letterSpacing: 0.2 } : {}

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
            y: item.twoLines ? 6 : 10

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
            id: wide
            visible: false
            text: item.label
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
        }
        AppText {
            id: narrow
            visible: false
            text: item.label
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 10, weight: 800, letterSpacing: 0.2 })
        }
        AppText {
            objectName: "navItemLabel"
            anchors.top: glyphBox.bottom
            anchors.topMargin: item.twoLines ? 3 : 4
            x: (parent.width - width) / 2
            width: item.labelWidth
            clip: true
            wrapMode: item.twoLines ? Text.WordWrap : Text.NoWrap
            maximumLineCount: 2
            elide: Text.ElideNone
            fontSizeMode: item.twoLines ? Text.FixedSize : Text.HorizontalFit
            minimumPixelSize: 9
            horizontalAlignment: Text.AlignHCenter
            text: item.label
            textStyle: AppTextStyles.with(AppTextStyles.with(AppTextStyles.labelSmall, item.labelStyle),
                                          { weight: item.selected ? 800 : 500 })
            color: item.foreground
        }
    }
}
