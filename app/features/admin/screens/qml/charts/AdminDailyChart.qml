import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One daily series as bars that grow into place, the top of the scale, three dates under it
// and the value card of the selected day, which follows the pointer while `interactive`.
Column {
    id: chart
    objectName: "adminDailyChart"

    property var series
    property bool interactive: true
    readonly property AdminDailyChartState chartState: chartState

    AdminDailyChartState {
        id: chartState
        series: chart.series
        interactive: chart.interactive
    }

    spacing: 0
    // Empty series.
    Column {
        visible: chartState.empty
        width: chart.width
        AppText { text: "0"; textStyle: AppTextStyles.labelSmall; color: AppTheme.textMuted }
        Item { width: 1; height: 8 }
        Item {
            width: parent.width
            height: 190
            AppText {
                anchors.centerIn: parent
                text: Tr.t("admin_dashboard.no_data")
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textMuted
            }
        }
        Item { width: 1; height: 10 }
        AppText { text: "—"; textStyle: AppTextStyles.labelSmall; color: AppTheme.textMuted }
    }
    AdminAnimatedNumber {
        objectName: "adminChartTop"
        visible: !chartState.empty
        value: chartState.maximum
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { color: AppTheme.textMuted })
        startFromZero: true
    }
    Item { visible: !chartState.empty; width: 1; height: 8 }
    Item {
        id: area
        objectName: "adminChartArea"
        visible: !chartState.empty
        width: chart.width
        height: 190

        Item {
            id: barsLayer
            anchors.fill: parent
            clip: true
            Repeater {
                model: chartState.bars
                Rectangle {
                    required property string date
                    required property real centre
                    required property real widthFraction
                    required property real heightFraction
                    required property real value
                    required property string label
                    readonly property bool selected: chartState.cardVisible && date === chartState.selectedDate
                    objectName: "admin-chart-bar-" + date
                    x: (centre - widthFraction / 2) * area.width + 1
                    width: Math.max(0, widthFraction * area.width - 2)
                    height: Math.max(1, heightFraction * 184)
                    y: area.height - height
                    radius: 3
                    color: selected ? Accent.secondary
                                    : value !== 0 ? AppTheme.withOpacity(Accent.primary, 0.85)
                                                  : Qt.rgba(1, 1, 1, 0.06)
                    Behavior on color { ColorAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: label
                    // The radius rounds the bottom too: a strip covers it where the bar stands.
                    Rectangle {
                        visible: parent.height > 3
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Math.min(3, parent.height)
                        color: parent.color
                    }
                }
            }
        }

        ChartValueCard {
            id: card
            objectName: "admin-chart-value-card"
            chartState: chartState
            readonly property real targetX: chartState.cardLeft(area.width, width)
            readonly property real targetY: 190 - chartState.selectedBarHeight() - 10 - height
            width: Math.min(area.width, Math.ceil(contentWidth + 24))
            x: targetX
            y: targetY
            opacity: chartState.cardVisible ? 1 : 0
            Accessible.ignored: !chartState.cardVisible
            Behavior on opacity { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }
            Behavior on x {
                enabled: chartState.animateCardPosition
                NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic }
            }
            Behavior on y {
                enabled: chartState.animateCardPosition
                NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic }
            }
        }

        HoverHandler {
            id: hover
            enabled: chartState.interactive
            acceptedDevices: PointerDevice.Mouse
            onPointChanged: if (hovered) chartState.select(point.position.x, area.width)
            onHoveredChanged: if (!hovered) chartState.hideValue()
        }
        MouseArea {
            anchors.fill: parent
            enabled: chartState.interactive
            hoverEnabled: false
            acceptedButtons: Qt.LeftButton
            onPressed: mouse => chartState.select(mouse.x, area.width)
            onPositionChanged: mouse => chartState.select(mouse.x, area.width)
            onReleased: mouse => {
                if (mouse.source !== Qt.MouseEventNotSynthesized)
                    chartState.hideValue()
            }
            onCanceled: chartState.hideValue()
        }
    }
    Item { visible: !chartState.empty; width: 1; height: 10 }
    Item {
        visible: !chartState.empty
        width: chart.width
        height: 14
        Repeater {
            model: chartState.axisLabels
            AppText {
                required property int index
                required property string modelData
                readonly property int count: chartState.axisLabels.length
                x: count === 1 ? 0 : index === 0 ? 0 : index === count - 1 ? parent.width - width
                                                                                : (parent.width - width) / 2
                text: modelData
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall,
                                              { size: 11, weight: 700, letterSpacing: 1.2, lineHeight: 1,
                                                color: AppTheme.textMuted })
            }
        }
    }
}
