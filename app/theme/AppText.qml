import QtQuick
import Melodeck.Theme

// Text in a role style: AppText { textStyle: AppTextStyles.labelMedium; text: ... }.
// `color` follows the style unless the caller sets it; a style's line height is a
// multiple of its size, as the styles define it.
Text {
    property textStyle textStyle: AppTextStyles.bodyMedium

    font: textStyle.font
    color: textStyle.color.valid ? textStyle.color : AppTheme.textPrimary
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeight * font.pixelSize : 1.0
    renderType: Text.QtRendering
}
