import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// Users and activity: the activity table, never active and deleted users, the unused
// accounts' entry and the sign-in methods beside the device platforms.
AdminDashboardSection {
    id: section
    objectName: "adminUsersActivitySection"

    property var figures: ({})
    property real textScale: 1
    property var smallStyle
    signal openUnusedAccounts()

    title: Tr.t("admin_dashboard.users_activity_section")

    AdminSectionColumns {
        width: parent.width
        textScale: section.textScale
        Column {
            spacing: 24
            AdminPanelSection {
                width: parent.width
                title: Tr.t("admin_dashboard.activity")
                note: Tr.t("admin_dashboard.activity_note")
                AdminActivityTable {
                    width: parent.width
                    active: section.figures.activityActive || [0, 0, 0]
                    created: section.figures.activityNew || [0, 0, 0]
                    loggedIn: section.figures.activityLoggedIn || [0, 0, 0]
                }
                AdminFacts { width: parent.width; rows: section.figures.userFacts || [] }
            }
            Item {
                objectName: "adminUnusedAccountsEntry"
                width: parent.width
                height: 56
                Accessible.role: Accessible.Button
                Accessible.name: Tr.t("admin_unused.title")
                TapHandler { onTapped: section.openUnusedAccounts() }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 80
                    AppText { text: Tr.t("admin_unused.title"); textStyle: AppTextStyles.labelMedium }
                    AdminAnimatedMetricText {
                        value: section.figures.unusedPurgeable || 0
                        countText: Tr.plural("admin_unused.purgeable", value, { count: "{count}" })
                        textStyle: section.smallStyle
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    AdminAnimatedNumber { value: section.figures.neverLoggedIn || 0; textStyle: AppTextStyles.titleLarge }
                    AppIcon { glyph: 0xE13A; size: 16; color: AppTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            AdminPanelSection {
                width: parent.width
                title: Tr.t("admin_dashboard.login")
                AdminFacts { width: parent.width; rows: section.figures.login || [] }
            }
        }
        AdminPanelSection {
            title: Tr.t("admin_dashboard.push_platforms")
            note: Tr.t("admin_dashboard.platforms_note")
            Repeater {
                model: section.figures.platforms || []
                Column {
                    required property var modelData
                    objectName: "admin-platform-" + modelData.platform
                    // A row the repeater lets go has no parent for its last evaluation.
                    width: parent ? parent.width : 0
                    spacing: 6
                    Item {
                        width: parent.width
                        height: 20
                        AppText { text: modelData.label; textStyle: AppTextStyles.bodySmall; color: AppTheme.textSecondary }
                        Row {
                            anchors.right: parent.right
                            AdminAnimatedNumber { value: modelData.active; startFromZero: true }
                            AppText { text: " " + Tr.t("admin_dashboard.out_of") + " "; textStyle: section.smallStyle }
                            AdminAnimatedNumber { value: modelData.users; startFromZero: true }
                        }
                    }
                    AdminAnimatedBar { width: parent.width; value: modelData.fraction }
                }
            }
        }
    }
}
