import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// One metric of the library pulse: large (a row of icon, label and number) or small (a
// column of icon, number and label), tinted with its accent; a tap runs its action.
AppSurfaceCard {
    id: metric

    property int glyph: 0
    property var value: null
    property bool unknown: false
    property string label
    property color accent: AppTheme.lavender
    property var tapAction: null
    property bool large: false

    radius: 18
    margin: 0
    padding: large ? 16 : 14
    handler: tapAction
    fillColor: AppTheme.withOpacity(accent, large ? 0.1 : 0.06)
    borderColor: accent
    implicitHeight: (large ? row.implicitHeight : column.implicitHeight) + topPadding + bottomPadding

    Row {
        id: row
        visible: metric.large
        width: metric.availableWidth
        spacing: 12
        AppIcon { glyph: metric.glyph; size: 22; color: metric.accent; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            width: parent.width - 22 - largeValue.width - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: metric.label
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
            color: AppTheme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        HomePulseAnimatedValue {
            id: largeValue
            objectName: "pulseValue"
            anchors.verticalCenter: parent.verticalCenter
            cacheKey: "desktop-home-pulse-" + metric.label
            countValue: metric.value
            unknown: metric.unknown
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 800 })
            color: AppTheme.textPrimary
        }
    }
    Column {
        id: column
        visible: !metric.large
        width: metric.availableWidth
        spacing: 6
        AppIcon { glyph: metric.glyph; size: 18; color: metric.accent }
        HomePulseAnimatedValue {
            objectName: "pulseValue"
            cacheKey: "desktop-home-pulse-" + metric.label
            countValue: metric.value
            unknown: metric.unknown
            textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { weight: 800 })
            color: AppTheme.textPrimary
        }
        AppText {
            width: parent.width
            text: metric.label
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
