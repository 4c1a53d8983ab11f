import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// Nothing upcoming: an amber calendar tile, the title and what to do next, and the action
// to plan a set list (left out until its dialog is built).
AppSurfaceCard {
    id: card
    objectName: "mobileUpcomingSetsEmpty"

    property bool hasOrganizations: false
    property var createAction: null

    radius: 22
    margin: 0
    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Column {
        id: column
        width: card.availableWidth
        spacing: 14
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                width: 42
                height: 42
                radius: 13
                color: AppTheme.withOpacity(AppTheme.amber, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: HomeGlyphs.calendar; size: 20; color: AppTheme.amber }
            }
            Column {
                width: parent.width - 42 - parent.spacing
                spacing: 3
                AppText {
                    width: parent.width
                    text: Tr.t("dashboard.empty_set_title")
                    textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 800 })
                    color: AppTheme.textPrimary
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "mobileUpcomingSetsEmptyDescription"
                    width: parent.width
                    text: Tr.t(card.hasOrganizations ? "dashboard.empty_set_desc_ready" : "dashboard.empty_set_desc_guided")
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
        Rectangle { visible: !!card.createAction; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
        DashboardPromptAction {
            visible: !!card.createAction
            anchors.right: parent.right
            accent: AppTheme.amber
            glyph: HomeGlyphs.create
            label: Tr.t("dashboard.empty_set_create")
            handler: card.createAction
        }
    }
}
