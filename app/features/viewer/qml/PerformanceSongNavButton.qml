import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// Previous or next in the performance bar: an arrow button on a phone, elsewhere a card
// with the neighbour's title ("..." until it is known), or an empty place without one.
Item {
    id: nav
    property string direction: "next"
    property bool phone: false
    property bool available: false
    property string title
    property var handler: null
    readonly property bool isNext: direction === "next"

    implicitWidth: phone ? 46 : available ? Math.min(286, card.implicitWidth) : 180
    implicitHeight: phone ? 46 : 58
    width: implicitWidth
    height: implicitHeight

    AppIconButton {
        visible: nav.phone
        anchors.fill: parent
        size: 46
        iconGlyph: nav.isNext ? ViewerGlyphs.next : ViewerGlyphs.previous
        handler: nav.available ? nav.handler : null
    }

    Rectangle {
        id: card
        objectName: "performanceNavCard"
        visible: !nav.phone && nav.available
        anchors.fill: parent
        implicitWidth: content.implicitWidth + 32
        radius: 18
        color: mouse.pressed ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(1, 1, 1, 0.05)
        border.color: Qt.rgba(1, 1, 1, 0.1)
        Row {
            id: content
            anchors.centerIn: parent
            layoutDirection: nav.isNext ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 10
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: nav.isNext ? ViewerGlyphs.next : ViewerGlyphs.previous
                size: 18
                color: "#F0F0FF"
            }
            AppText {
                objectName: "performanceNavTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 286 - 32 - 28)
                text: nav.title.length > 0 ? nav.title : "..."
                textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 900 })
                horizontalAlignment: nav.isNext ? Text.AlignRight : Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            onClicked: if (nav.handler) nav.handler()
        }
    }
}
