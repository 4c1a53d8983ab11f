import QtQuick
import Melodeck.Theme
import Melodeck.Localization

// One chord the service left unmapped, beside the line of lyrics it came from.
Item {
    id: row

    property string chord
    property string line
    property bool separator: false

    implicitHeight: Math.max(chip.height, lineText.implicitHeight) + 12

    Rectangle {
        visible: row.separator
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }
    Rectangle {
        id: chip
        y: 6
        width: Math.min(80, Math.max(52, chipText.implicitWidth + 16))
        height: 26
        radius: 8
        color: Qt.alpha("#FFB649", 0.16)
        AppText {
            id: chipText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 72)
            elide: Text.ElideRight
            textStyle: AppTextStyles.labelMedium
            color: "#FFB649"
            text: row.chord
            textFormat: Text.PlainText
        }
    }
    AppText {
        id: lineText
        x: chip.width + 10
        y: 8
        width: row.width - x
        wrapMode: Text.Wrap
        textStyle: AppTextStyles.bodySmall
        font.italic: row.line === ""
        color: row.line === "" ? AppTheme.textMuted : AppTheme.textSecondary
        text: row.line !== "" ? row.line : Tr.t("song_import.unmapped_chord_only_line")
        textFormat: Text.PlainText
    }
}
