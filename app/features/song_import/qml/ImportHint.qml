import QtQuick
import Melodeck.Theme

// An icon and a line of help; emphasised hints take the attention amber and brighter text.
Row {
    id: hint

    property int iconGlyph: 0
    property string text
    property bool emphasised: false

    spacing: 8
    AppIcon {
        glyph: hint.iconGlyph
        size: 16
        color: hint.emphasised ? "#FFB649" : AppTheme.textMuted
    }
    AppText {
        width: hint.width - 24
        textStyle: AppTextStyles.bodySmall
        font.weight: hint.emphasised ? Font.DemiBold : Font.Normal
        color: hint.emphasised ? AppTheme.textPrimary : AppTheme.textSecondary
        wrapMode: Text.Wrap
        text: hint.text
    }
}
