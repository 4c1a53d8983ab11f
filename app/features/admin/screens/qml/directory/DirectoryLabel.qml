import QtQuick
import Melodeck.Theme

// A small rounded tag: the colour at 10 % behind its text, or a faint white.
Rectangle {
    id: tag

    property string text
    property color tint: "transparent"
    property real fontSize: 11

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 6
    color: tint.a > 0 ? AppTheme.withOpacity(tint, 0.10) : Qt.rgba(1, 1, 1, 0.06)

    AppText {
        id: label
        anchors.centerIn: parent
        text: tag.text
        textFormat: Text.PlainText
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: tag.fontSize })
        color: tag.tint.a > 0 ? tag.tint : AppTheme.textMuted
    }
}
