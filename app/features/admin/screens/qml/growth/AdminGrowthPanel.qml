import QtQuick
import QtQuick.Controls.Basic as Basic
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The daily chart of one metric over 7, 30 or 90 days with its picker, range switch and total.
// It shows the last series that arrived while another loads, and zeros before the first.
AdminDashboardSection {
    id: panel
    objectName: "admin-growth-panel"

    property int days: 30
    property string metric: "signups"
    property bool phone: false
    signal metricPicked(string metric)
    signal daysChosen(int days)

    readonly property AdminGrowthPanelState panelState: growth
    readonly property var metricIcons: ({ signups: 0xE4D0, songs: 0xE340, setlists: 0xE6AA,
                                          live_sessions: 0xE0F2, imports: 0xE20C,
                                          messages: 0xE168, organizations: 0xE102 })

    title: Tr.t("admin_dashboard.growth")

    AdminGrowthPanelState {
        id: growth
        days: panel.days
        metric: panel.metric
        onMetricChosen: chosen => panel.metricPicked(chosen)
    }

    function showMetricMenu() {
        const captured = growth.captureAdmin()
        if (captured === undefined)
            return
        const options = growth.metrics.map((value, index) => ({ value: value, icon: panel.metricIcons[value],
                                                                label: growth.metricLabels[index] }))
        AppMenus.showAppSelectionPopupMenu(picker, panel.metric,
            [{ title: Tr.t("admin_dashboard.metric"), options: options }],
            { width: 300, anchorAlignment: "start", applyOnOptionPressed: true,
              routeName: "admin/dialog/growth-metric" }).then(chosen => {
                if (panel && chosen !== undefined)
                    growth.answerMetricMenu(captured, chosen)
            })
    }

    TextMetrics {
        id: widestMetric
        font: panel.phone ? AppTextStyles.with(AppTextStyles.labelMedium, { size: 13, letterSpacing: 0.1 }).font
                          : AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 }).font
        text: growth.metricLabels.reduce((a, b) => a.length >= b.length ? a : b, "")
    }
    TextMetrics { id: rangeMetrics; font: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 900, letterSpacing: 0 }).font; text: Tr.t("admin_dashboard.days_90") }
    // The period's total, one counted text whose number is `shown`.
    function inPeriod(count, shown) {
        return Tr.plural("admin_dashboard.in_period", count, { count: shown })
    }
    TextMetrics { id: totalMetrics; font: AppTextStyles.titleSmall.font; text: panel.inPeriod(0, "000") }
    readonly property var header: AdminFormat.growthHeader(width, phone, widestMetric.width + 24,
                                                           rangeMetrics.width, rangeMetrics.height,
                                                           totalMetrics.width)

    Column {
        width: parent.width
        spacing: 16
        Flow {
            width: parent.width
            spacing: 12
            AdminChoice {
                id: picker
                objectName: "admin-growth-metric"
                width: panel.header.pickerWidth
                title: Tr.t("admin_dashboard.metric")
                value: panel.metric
                options: growth.metrics.map((value, index) => ({ value: value, label: growth.metricLabels[index] }))
                chip: panel.phone
                tapHandler: panel.phone ? null : () => panel.showMetricMenu()
                onChanged: chosen => panel.metricPicked(chosen)
            }
            AppSlidingSegmentedControl {
                objectName: "admin-growth-range"
                width: panel.header.switchWidth
                trackHeight: panel.header.switchHeight
                items: growth.ranges
                selectedValue: panel.days
                onChanged: value => panel.daysChosen(value)
            }
            Item {
                objectName: "admin-growth-total"
                width: panel.header.totalWidth
                height: totalRow.implicitHeight
                AdminAnimatedMetricText {
                    id: totalRow
                    objectName: "admin-growth-total-number"
                    anchors.right: panel.header.totalInline ? parent.right : undefined
                    value: growth.total
                    countText: panel.inPeriod(growth.total, "{count}")
                    textStyle: AppTextStyles.titleSmall
                    textColor: AppTheme.textPrimary
                }
            }
        }
        Item {
            objectName: "admin-growth-viewport"
            width: parent.width
            height: chart.implicitHeight
            AdminDailyChart {
                id: chart
                objectName: "admin-growth-chart-" + (growth.adminId === undefined ? "none" : growth.adminId)
                width: parent.width
                series: growth.shownSeries
                interactive: !growth.busy
                enabled: !growth.busy
                opacity: growth.failed ? 0.55 : 1
                Behavior on opacity { NumberAnimation { duration: Motion.ms(220) } }
            }
            Basic.BusyIndicator {
                objectName: "admin-growth-loading"
                visible: growth.loading
                running: visible
                anchors.right: parent.right
                width: 14
                height: 14
            }
            AdminLoadError {
                visible: growth.failed
                anchors.centerIn: parent
                width: Math.min(parent.width, 420)
                message: growth.errorMessage
                onRetry: () => growth.retry()
            }
        }
        AppText {
            text: Tr.t("admin_dashboard.utc_days")
            textStyle: AppTextStyles.labelSmall
            color: AppTheme.textMuted
        }
        SizeFadeSwitcher {
            objectName: "admin-growth-note-transition"
            width: parent.width
            duration: Motion.ms(220)
            fillWidth: true
            contentKey: growth.shownMetric === "signups" ? "note" : "none"
            sourceComponent: growth.shownMetric === "signups" ? signupsNote : noNote
        }
        Component {
            id: signupsNote
            AppText {
                objectName: "admin-growth-signups-note"
                text: Tr.t("admin_dashboard.signups_note")
                textStyle: AppTextStyles.labelSmall
                color: AppTheme.textMuted
                wrapMode: Text.Wrap
            }
        }
        Component { id: noNote; Item { objectName: "admin-growth-no-note"; width: 1; height: 0 } }
    }
}
