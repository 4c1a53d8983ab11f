import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The organisations the user owns or belongs to, each opening its own detail.
AdminDashboardSection {
    id: section

    property AdminUserDetailScreenState detail
    // The page that opens an organisation, and whether it opens it in the workspace.
    property Item page
    property bool workspaceLayout

    title: Tr.t("admin_dashboard.organizations")
    Column {
        width: parent.width
        spacing: 12
        Flow {
            width: parent.width
            spacing: 20
            AdminAnimatedMetricText {
                value: section.detail.counts.orgs_owned || 0
                trailing: " · " + Tr.t("admin_dashboard.orgs_owned")
            }
            AdminAnimatedMetricText {
                value: section.detail.counts.orgs_member || 0
                trailing: " · " + Tr.t("admin_dashboard.orgs_member")
            }
        }
        AdminNote { visible: section.detail.hasDetail && section.detail.organizations.length === 0; width: parent.width; text: Tr.t("admin_dashboard.no_data") }
        Grid {
            width: parent.width
            columns: AdminFormat.sectionColumns(width, 300, 2, 32, 1)
            columnSpacing: 32
            rowSpacing: 4
            // Two placeholder rows until the detail names the organisations.
            Repeater {
                model: section.detail.hasDetail ? section.detail.organizations : [null, null]
                AppSurfaceCard {
                    id: organizationCard
                    required property var modelData
                    required property int index
                    readonly property bool known: modelData !== null && modelData !== undefined
                    objectName: known ? "admin-user-organization-" + index
                                      : "admin-user-organization-placeholder"
                    width: (section.width - 32 * (parent.columns - 1)) / parent.columns
                    fillColor: "transparent"
                    handler: known ? () => section.detail.openOrganization(section.page, index, section.workspaceLayout) : null
                    Row {
                        width: organizationCard.availableWidth
                        spacing: 12
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: Glyphs.buildings
                            size: 20
                            color: AppTheme.textSecondary
                        }
                        Column {
                            width: parent.width - 64
                            spacing: 2
                            AdminLoadingText {
                                width: parent.width
                                value: organizationCard.known ? organizationCard.modelData.name : undefined
                                textStyle: AppTextStyles.titleSmall
                                placeholderWidth: 140
                            }
                            AdminLoadingText {
                                width: parent.width
                                value: organizationCard.known ? organizationCard.modelData.line : undefined
                                textStyle: AppTextStyles.bodySmall
                                color: AppTheme.textMuted
                                placeholderWidth: 140
                            }
                            AdminBadge {
                                visible: organizationCard.known && organizationCard.modelData.status !== "active"
                                label: organizationCard.known ? organizationCard.modelData.statusLabel : ""
                                tint: organizationCard.known && organizationCard.modelData.status === "deleted" ? AppTheme.error : "transparent"
                            }
                        }
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: Glyphs.caretRight
                            size: 16
                            color: AppTheme.textMuted
                        }
                    }
                }
            }
        }
    }
}
