pragma Singleton
import QtQuick
import Melodeck.Theme

// Text styles shared by the presentation option rows.
QtObject {
    // The title of a presentation option (switch rows, control row labels).
    readonly property var presentationOptionTitleStyle: AppTextStyles.with(
        AppTextStyles.labelLarge, { size: 14, weight: 600, color: AppTheme.textPrimary })
    readonly property var presentationOptionSubtitleStyle: AppTextStyles.with(
        AppTextStyles.labelSmall, { color: AppTheme.textSecondary })
}
