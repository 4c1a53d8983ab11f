import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A set after the next one, 188 × 92: its date in amber, the title, and at the bottom its
// participants and either the live dot or its song count.
AppSurfaceCard {
    id: tile
    objectName: "mobileUpcomingSetTile"

    property var setlist: ({})
    property var views: ({})
    property var tapAction: null

    readonly property var participants: setlist.participants || []

    width: 188
    height: 92
    radius: 18
    margin: 0
    padding: 12
    clip: true
    handler: tapAction

    Column {
        width: tile.availableWidth
        height: tile.availableHeight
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
            width: parent.width
            text: tile.setlist.title || ""
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
            color: AppTheme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: 1; height: parent.height - y - footer.height }
        Item {
            id: footer
            width: parent.width
            height: 22
            ParticipantAvatars {
                visible: tile.participants.length > 0
                anchors.verticalCenter: parent.verticalCenter
                participants: tile.participants
                size: 21
                inset: 1
                maximum: 3
                initialScale: 0.38
            }
            AppText {
                visible: tile.participants.length === 0
                width: parent.width - trailing.width - 6
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("dashboard.no_participants")
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item {
                id: trailing
                anchors.right: parent.right
                width: tile.setlist.hasActiveSession ? badge.width : count.width
                height: parent.height
                LiveBadge {
                    id: badge
                    visible: tile.setlist.hasActiveSession === true
                    anchors.verticalCenter: parent.verticalCenter
                    badgeUrl: tile.views.liveBadge || ""
                    compact: true
                }
                Row {
                    id: count
                    visible: tile.setlist.hasActiveSession !== true
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    HomeItemCount { id: songCount; kind: "setlist"; itemId: tile.setlist.id ?? -1 }
                    AppIcon { glyph: HomeGlyphs.song; size: 13; color: AppTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                    AppText {
                        text: String(songCount.count)
                        textStyle: AppTextStyles.labelSmall
                        color: AppTheme.textSecondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
