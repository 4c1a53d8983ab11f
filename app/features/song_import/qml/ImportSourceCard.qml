import QtQuick
import Melodeck.Theme
import Melodeck.SongImport

// One way to bring songs in; without a press it is drawn faint and takes no taps.
Rectangle {
    id: source

    property int iconGlyph: 0
    property string title
    property string description
    property color accent: "#6C63FF"
    property var pressHandler: null

    opacity: pressHandler ? 1 : 0.3
    radius: 16
    color: "#15152B"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        x: 16
        y: 16
        width: source.width - 32
        spacing: 8
        AppIcon { glyph: source.iconGlyph; color: source.accent; size: 26 }
        AppText {
            width: parent.width
            textStyle: AppTextStyles.titleSmall
            text: source.title
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
            text: source.description
            wrapMode: Text.Wrap
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: !!source.pressHandler
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: source.pressHandler()
    }
}
