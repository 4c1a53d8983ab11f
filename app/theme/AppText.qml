import QtQuick
import Melodeck.Theme

// Text in a role style: AppText { textStyle: AppTextStyles.labelMedium; text: ... }.
// `color` follows the style unless the caller sets it.
Text {
    property textStyle textStyle: AppTextStyles.bodyMedium

    font: textStyle.font
    color: textStyle.color.valid ? textStyle.color : AppTheme.textPrimary
    lineHeightMode: Text.FixedHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeight * font.pixelSize
                                         : Math.ceil(fontMetrics.height)
    renderType: Text.QtRendering

    FontMetrics {
        id: fontMetrics
        font: parent.font
    }
}
