import QtQuick
import Melodeck.Theme

// The selected day's date, count and metric over the bars; it takes no input.
Rectangle {
    id: card

    property var chartState
    readonly property real contentWidth: Math.max(date.implicitWidth, count.implicitWidth, metric.implicitWidth)

    height: 12 + date.implicitHeight + 6 + count.implicitHeight + 4 + metric.implicitHeight + 12
    radius: 12
    color: "#1C1C2E"
    border.color: Qt.rgba(1, 1, 1, 0.08)
    Column {
        x: 12
        y: 12
        width: card.width - 24
        spacing: 0
        AppText { id: date; width: parent.width; text: card.chartState.cardDate; textStyle: AppTextStyles.labelSmall; elide: Text.ElideRight }
        Item { width: 1; height: 6 }
        AppText { id: count; width: parent.width; text: card.chartState.cardCount; textStyle: AppTextStyles.titleMedium }
        Item { width: 1; height: 4 }
        AppText {
            id: metric
            width: parent.width
            text: card.chartState.cardMetric
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { letterSpacing: 0 })
            color: AppTheme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
