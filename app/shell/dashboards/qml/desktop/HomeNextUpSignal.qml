import QtQuick
import Melodeck.Theme

// A fully rounded chip of the hero: an icon in its colour and a text.
Rectangle {
    id: chip

    property int glyph: 0
    property string text
    property color iconColor: AppTheme.textMuted

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.22)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        AppIcon { glyph: chip.glyph; size: 14; color: chip.iconColor; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            text: chip.text
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
            color: AppTheme.textPrimary
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
