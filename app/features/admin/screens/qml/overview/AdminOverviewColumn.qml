import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The overview: when the statistics were made, the load error, the headline and attention
// figures, the growth panel and the detailed sections, all from the kept overview (zeros
// without one).
Item {
    id: overview
    objectName: "adminOverviewColumn"

    property AdminDashboardScreenState dashboard
    property bool phone: false
    property bool workspaceLayout: false
    property real textScale: 1
    signal openUnusedAccounts()

    readonly property var figures: dashboard ? dashboard.figures : ({})
    readonly property var smallStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 12, color: AppTheme.textSecondary })
    readonly property var titleNumber: AppTextStyles.titleLarge

    implicitHeight: top.implicitHeight + details.height
    Column {
        id: top
        width: overview.width
        Item {
            width: overview.width
            height: Math.max(heading.implicitHeight, time.implicitHeight) + 16
            SectionTitle {
                id: heading
                width: parent.width - time.width - 12
                label: Tr.t("admin_dashboard.system_overview")
                uppercase: true
            }
            AppText {
                id: time
                objectName: "adminStatisticsTime"
                anchors.right: parent.right
                text: overview.dashboard ? overview.dashboard.statisticsTime : ""
                textStyle: overview.smallStyle
            }
        }
        AdminLoadError {
            visible: !!overview.dashboard && overview.dashboard.overviewError.length > 0
            width: overview.width
            bottomPadding: 24
            message: overview.dashboard ? overview.dashboard.overviewError : ""
            onRetry: () => overview.dashboard.refresh()
        }
        AdminSummaryGrid {
            objectName: "adminHeadlineGrid"
            width: overview.width
            minItemWidth: overview.phone ? -1 : 150
            textScale: overview.textScale
            runSpacing: 32
            AdminOverviewMetric {
                objectName: "adminMetricUsers"
                label: Tr.t("admin_dashboard.users")
                value: Component { AdminAnimatedNumber { value: overview.figures.usersTotal || 0; textStyle: AppTextStyles.displayLarge } }
                detail: Component {
                    AdminAnimatedMetricText {
                        value: overview.figures.usersNew7d || 0
                        countText: Tr.plural("admin_dashboard.new_last_7d", value, { count: "{count}" })
                        textStyle: overview.smallStyle
                    }
                }
                onTap: () => overview.dashboard.selectSection("users")
            }
            AdminOverviewMetric {
                label: Tr.t("admin_dashboard.active_users")
                value: Component { AdminAnimatedNumber { value: overview.figures.active30d || 0; textStyle: AppTextStyles.displayLarge } }
                detail: Component {
                    AdminAnimatedMetricText {
                        value: overview.figures.dailyActivityShare || 0
                        fractionDigits: 1
                        suffix: "%"
                        trailing: " " + Tr.t("admin_dashboard.daily_activity_short")
                        textStyle: overview.smallStyle
                    }
                }
            }
            AdminOverviewMetric {
                label: Tr.t("admin_dashboard.active_now")
                value: Component { AdminAnimatedNumber { value: overview.figures.activeNow || 0; textStyle: AppTextStyles.displayLarge } }
                detail: Component {
                    AdminAnimatedMetricText {
                        value: overview.figures.sessions7d || 0
                        countText: Tr.plural("admin_dashboard.sessions_last_7d", value, { count: "{count}" })
                        textStyle: overview.smallStyle
                    }
                }
            }
        }
        Item { width: 1; height: 28 }
        Row {
            spacing: 8
            AppIcon { glyph: 0xE4E0; size: 16; color: AppTheme.amber }
            AppText { text: Tr.t("admin_dashboard.attention"); textStyle: AppTextStyles.labelMedium; color: AppTheme.amber }
        }
        Item { width: 1; height: 12 }
        Flow {
            id: attention
            width: overview.width
            spacing: 16
            readonly property int columns: AdminFormat.attentionColumns(width, overview.textScale)
            readonly property real itemWidth: AdminFormat.cellWidth(width, columns, 16)
            Repeater {
                model: overview.figures.attention || []
                Item {
                    required property var modelData
                    objectName: "admin-attention-" + modelData.key
                    width: attention.itemWidth
                    height: line.implicitHeight + 10
                    AdminAnimatedMetricText {
                        id: line
                        value: modelData.count
                        numberStyle: AppTextStyles.with(overview.smallStyle, { weight: 600,
                                                        color: modelData.count < 1 ? AppTheme.textMuted : AppTheme.textPrimary })
                        trailing: " " + modelData.label
                        textStyle: overview.smallStyle
                    }
                }
            }
        }
        Item { width: 1; height: 16 }
        Rectangle { width: overview.width; height: 1; color: AppTheme.divider }
        AdminGrowthPanel {
            width: overview.width
            phone: overview.phone
            days: overview.dashboard ? overview.dashboard.growthDays : 30
            metric: overview.dashboard ? overview.dashboard.growthMetric : "signups"
            onMetricPicked: chosen => overview.dashboard.setGrowthMetric(chosen)
            onDaysChosen: days => overview.dashboard.setGrowthDays(days)
        }
    }
    // The detailed sections come in over the frames after the first, below the fold (placed
    // by hand: a column skips what is made while it is hidden behind a directory).
    Loader {
        id: details
        objectName: "adminDetailedSections"
        y: top.height
        width: overview.width
        asynchronous: true
        sourceComponent: Column {
            width: overview.width
            AdminUsersActivitySection {
                width: overview.width
                figures: overview.figures
                textScale: overview.textScale
                smallStyle: overview.smallStyle
                onOpenUnusedAccounts: overview.openUnusedAccounts()
            }
            AdminAppVersionsSection {
                width: overview.width
                platforms: overview.figures.clients || []
                loading: !overview.dashboard || !overview.dashboard.hasOverview
                phone: overview.phone
                textScale: overview.textScale
            }
            AdminContentSections {
                width: overview.width
                figures: overview.figures
                textScale: overview.textScale
                smallStyle: overview.smallStyle
                dashboard: overview.dashboard
            }
        }
    }
}
