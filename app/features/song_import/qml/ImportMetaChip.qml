import QtQuick
import Melodeck.Theme
import Melodeck.SongImport

// One small fact of an import: an icon and a label, in the chip colour unless given one.
Rectangle {
    id: chip

    property string iconName
    property string label
    property var tint: undefined

    readonly property color shade: tint ? tint : "#B0B0CC"

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 24
    radius: 12
    color: Qt.alpha(shade, 0.12)
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        AppIcon { glyph: ImportGlyphs.named(chip.iconName); size: 12; color: chip.shade; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            textStyle: AppTextStyles.labelSmall
            color: chip.shade
            text: chip.label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
