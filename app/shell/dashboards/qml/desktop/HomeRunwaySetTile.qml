import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A set on the runway: its day and time in amber, the title in a box of two lines, and at
// the bottom its participants and, while it runs, the live dot.
AppSurfaceCard {
    id: tile
    objectName: "homeRunwayTile"

    property var setlist: ({})
    property var views: ({})
    property var tapHandler: null

    radius: 18
    margin: 0
    padding: 14
    handler: tapHandler
    implicitHeight: 132

    Column {
        width: tile.availableWidth
        height: tile.availableHeight
        spacing: 6
        AppText {
            width: parent.width
            objectName: "homeSetWhen"
            text: tile.setlist.humanDate || ""
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
            color: AppTheme.amber
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            objectName: "homeRunwayTitle"
            width: parent.width
            height: 40
            text: tile.setlist.title || ""
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
            color: AppTheme.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Item { width: 1; height: parent.height - y - footer.height - parent.spacing }
        Item {
            id: footer
            width: parent.width
            height: 24
            ParticipantAvatars {
                visible: (tile.setlist.participants || []).length > 0
                anchors.verticalCenter: parent.verticalCenter
                participants: tile.setlist.participants || []
                size: 21
                inset: 1
                maximum: 3
            }
            AppText {
                visible: (tile.setlist.participants || []).length === 0
                width: parent.width - (badge.item ? badge.width + 8 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("dashboard.no_participants")
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            LiveBadge {
                id: badge
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.setlist.hasActiveSession === true
                badgeUrl: tile.views.liveBadge || ""
                compact: true
            }
        }
    }
}
