import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization

// A key or range tile: the value as chord text (or "Select"), and a caret; its outline
// tells open, set and empty apart.
Rectangle {
    id: tile

    property string value
    property bool open: false
    property var handler: null

    implicitHeight: 38
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: open ? Accent.secondary
                       : value.length > 0 ? AppTheme.withOpacity(Accent.primary, 0.45)
                                          : Qt.rgba(1, 1, 1, 0.12)

    ChordText {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: tile.value.length > 0
        chord: tile.value
        fontSize: 15
    }
    AppText {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: tile.value.length === 0
        text: Tr.t("common.select")
        color: AppTheme.textMuted
    }
    AppIcon {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.caretDown
        size: 14
        color: AppTheme.textSecondary
    }
    TapHandler { onTapped: if (tile.handler) tile.handler() }
}
