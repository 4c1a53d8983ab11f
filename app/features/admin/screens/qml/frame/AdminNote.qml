import QtQuick
import Melodeck.Theme

// An explanatory line in the muted small style.
AppText {
    textStyle: AppTextStyles.with(AppTextStyles.bodySmall,
                                  { size: 12, weight: 400, letterSpacing: 0, lineHeight: 1.4 })
    color: AppTheme.textMuted
    wrapMode: Text.Wrap
}
