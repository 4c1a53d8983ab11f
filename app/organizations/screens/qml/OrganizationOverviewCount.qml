import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Platform
import Melodeck.Organizations

// A count that keeps the last known number while its list reloads.
Item {
    id: countView

    property var count: null
    property real displayValue: count !== null && count !== undefined ? count : 0

    onCountChanged: if (count !== null && count !== undefined) displayValue = count

    implicitWidth: AccessibilitySettings.reducedMotion ? plain.implicitWidth : animated.implicitWidth
    implicitHeight: 28

    AppText {
        id: plain
        objectName: "overviewCountText"
        visible: AccessibilitySettings.reducedMotion
        text: String(countView.displayValue)
        textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 24, weight: 700 })
        color: AppTheme.textPrimary
    }
    CompactAnimatedCount {
        id: animated
        visible: !AccessibilitySettings.reducedMotion
        value: countView.displayValue
        textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 24, weight: 700 })
        color: AppTheme.textPrimary
    }
}
