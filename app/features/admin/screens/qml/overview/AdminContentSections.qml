import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// Content, organisations and imports, live sessions and chat, and the users' languages.
Column {
    id: sections

    property var figures: ({})
    property real textScale: 1
    property var smallStyle
    property AdminDashboardScreenState dashboard

    AdminDashboardSection {
        objectName: "adminContentSection"
        width: sections.width
        title: Tr.t("admin_dashboard.content")
        AdminSummaryGrid {
            width: parent.width
            minItemWidth: 200
            runSpacing: 24
            textScale: sections.textScale
            AdminOverviewMetric {
                label: Tr.t("admin_dashboard.songs")
                value: Component { AdminAnimatedNumber { value: sections.figures.songs || 0; textStyle: AppTextStyles.titleLarge } }
                detail: Component {
                    Column {
                        AdminAnimatedMetricText {
                            value: sections.figures.songsNew30d || 0
                            countText: Tr.plural("admin_dashboard.songs_new_in_30d", value, { count: "{count}" })
                            textStyle: sections.smallStyle
                        }
                        AdminAnimatedMetricText {
                            value: sections.figures.songsPersonal || 0
                            countText: Tr.plural("admin_dashboard.personal_short", value, { count: "{count}" })
                            textStyle: sections.smallStyle
                        }
                    }
                }
            }
            AdminOverviewMetric {
                label: Tr.t("admin_dashboard.setlists")
                value: Component { AdminAnimatedNumber { value: sections.figures.setlists || 0; textStyle: AppTextStyles.titleLarge } }
                detail: Component {
                    AdminAnimatedMetricText {
                        value: sections.figures.setlistsNew30d || 0
                        countText: Tr.plural("admin_dashboard.setlists_new_in_30d", value, { count: "{count}" })
                        textStyle: sections.smallStyle
                    }
                }
            }
            AdminOverviewMetric {
                label: Tr.t("admin_dashboard.songbooks")
                value: Component { AdminAnimatedNumber { value: sections.figures.songbooks || 0; textStyle: AppTextStyles.titleLarge } }
            }
            AdminOverviewMetric {
                objectName: "adminStorageMetric"
                label: Tr.t("admin_dashboard.storage_bytes")
                value: Component {
                    AdminAnimatedNumber {
                        value: sections.figures.storageValue || 0
                        fractionDigits: sections.figures.storageDecimals || 0
                        suffix: " " + (sections.figures.storageUnit || "B")
                        textStyle: AppTextStyles.titleLarge
                    }
                }
                detail: Component {
                    AdminAnimatedMetricText {
                        value: sections.figures.recordings || 0
                        countText: Tr.plural("admin_dashboard.recordings_short", value, { count: "{count}" })
                        textStyle: sections.smallStyle
                    }
                }
            }
        }
    }
    AdminDashboardSection {
        objectName: "adminOrganizationsImportsSection"
        width: sections.width
        title: Tr.t("admin_dashboard.organizations_imports_section")
        AdminSectionColumns {
            width: parent.width
            textScale: sections.textScale
            AdminPanelSection {
                title: Tr.t("admin_dashboard.organizations")
                AdminMiniMetrics { width: parent.width; rows: sections.figures.organizationsMini || []; textScale: sections.textScale }
                AdminPanelSection {
                    width: parent.width
                    title: Tr.t("admin_dashboard.organization_types")
                    AdminDistribution {
                        objectName: "adminOrganizationTypes"
                        width: parent.width
                        barMode: true
                        items: sections.figures.organizationTypes
                        featuredKeys: ["CHURCH", "BAND"]
                        textScale: sections.textScale
                    }
                }
                Rectangle { width: parent.width; height: 1; color: AppTheme.divider }
                AdminPanelSection {
                    width: parent.width
                    title: Tr.t("admin_dashboard.organization_statuses")
                    AdminFacts { width: parent.width; rows: sections.figures.organizationStatuses || [] }
                }
            }
            AdminPanelSection {
                title: Tr.t("admin_dashboard.imports")
                AdminMiniMetrics {
                    width: parent.width
                    textScale: sections.textScale
                    rows: [
                        { label: Tr.t("admin_dashboard.imports_30d"), count: sections.figures.imports30d || 0 },
                        { label: Tr.t("admin_dashboard.failure_rate"), count: sections.figures.importFailureRate || 0, fractionDigits: 1, suffix: "%" },
                        { label: Tr.t("admin_dashboard.ai_used_this_month"), count: sections.figures.aiUsedThisMonth || 0 }
                    ]
                }
                AdminPanelSection {
                    width: parent.width
                    title: Tr.t("admin_dashboard.import_statuses")
                    AdminDistribution {
                        objectName: "adminImportStatuses"
                        width: parent.width
                        barMode: true
                        items: sections.figures.importStatuses
                        featuredKeys: ["completed", "failed"]
                        textScale: sections.textScale
                    }
                }
                Rectangle { width: parent.width; height: 1; color: AppTheme.divider }
                AdminPanelSection {
                    width: parent.width
                    title: Tr.t("admin_dashboard.import_kinds")
                    AdminFacts { width: parent.width; rows: sections.figures.importKinds || [] }
                }
            }
        }
    }
    AdminDashboardSection {
        objectName: "adminLiveChatSection"
        width: sections.width
        title: Tr.t("admin_dashboard.live_communication_section")
        AdminSectionColumns {
            width: parent.width
            textScale: sections.textScale
            AdminPanelSection {
                title: Tr.t("admin_dashboard.live")
                note: Tr.t("admin_dashboard.live_note")
                AdminFacts { width: parent.width; rows: sections.figures.live || [] }
            }
            AdminPanelSection {
                title: Tr.t("admin_dashboard.chat")
                AdminFacts { width: parent.width; rows: sections.figures.chat || [] }
            }
        }
    }
    AdminDashboardSection {
        objectName: "adminLanguagesSection"
        width: sections.width
        title: Tr.t("admin_dashboard.languages")
        Column {
            width: parent.width
            spacing: 8
            AdminDistribution {
                objectName: "adminLanguages"
                width: parent.width
                items: sections.figures.languages
                singleColor: true
                maxColumns: 3
                rowLimit: 6
                expanded: !!sections.dashboard && sections.dashboard.languagesExpanded
                textScale: sections.textScale
            }
            AppTextButton {
                objectName: "adminLanguagesToggle"
                visible: (sections.figures.languageCount || 0) > 6
                anchors.right: parent.right
                minimumHeight: 44
                label: sections.dashboard && sections.dashboard.languagesExpanded
                       ? Tr.t("admin_dashboard.show_less") : Tr.t("admin_dashboard.show_more")
                handler: sections.dashboard && sections.dashboard.hasOverview
                         ? () => sections.dashboard.toggleLanguages() : null
            }
        }
    }
}
