import QtQuick
import Melodeck.Theme

// A hint under a control, starting under the control rather than under its label.
AppText {
    leftPadding: 118
    textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { color: AppTheme.textSecondary })
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.25
    wrapMode: Text.Wrap
}
