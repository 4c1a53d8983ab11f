import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A framed icon button of the dashboard's header, with a small red dot while its count is
// above 0 (the count itself is never shown).
Item {
    id: button

    property int glyph: 0
    property int badgeCount: 0
    property var handler: null

    implicitWidth: 44
    implicitHeight: 44

    AppIconButton {
        anchors.fill: parent
        size: 44
        iconSize: 20
        iconGlyph: button.glyph
        backgroundColor: Qt.rgba(1, 1, 1, 0.06)
        borderColor: Qt.rgba(1, 1, 1, 0.1)
        handler: button.handler
    }
    Rectangle {
        objectName: "headerBadgeDot"
        visible: button.badgeCount > 0
        width: 9
        height: 9
        radius: 4.5
        x: parent.width - 12
        y: 3
        color: AppTheme.error
        border.width: 1.5
        border.color: AppTheme.pageBackground
    }
}
