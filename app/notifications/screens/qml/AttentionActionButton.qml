import QtQuick
import Melodeck.Theme
import Melodeck.Notifications

// The pill at the foot of an attention card: accent-tinted, an icon, a bold one-line label
// and an optional trailing icon. It has no tap of its own: the whole card is the target.
Rectangle {
    id: pill

    property color accent: "#FFFFFF"
    property int iconGlyph: NotificationGlyphs.arrow
    property string label
    property int trailingGlyph: 0

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    radius: height / 2
    color: AppTheme.withOpacity(accent, 0.16)
    border.width: 1
    border.color: AppTheme.withOpacity(accent, 0.28)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: pill.iconGlyph
            size: 14
            color: pill.accent
        }
        AppText {
            objectName: "attentionActionLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, pill.parent ? pill.parent.width - 60 : implicitWidth)
            text: pill.label
            textStyle: AppTextStyles.labelMedium
            font.weight: Font.Bold
            color: pill.accent
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        AppIcon {
            visible: pill.trailingGlyph !== 0
            anchors.verticalCenter: parent.verticalCenter
            glyph: pill.trailingGlyph
            size: 14
            color: pill.accent
        }
    }
}
