import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// The next set on the accent's artwork: eyebrow (live or next up), title, organisation and
// kind, the date tile, then its song count, participants and unread messages, and the live
// badge at the lower right while it runs. Then the runway of the sets after it. A click
// opens the set.
Column {
    id: hero
    objectName: "homeNextUpHero"

    property var setlist: ({})
    property var following: []
    property var views: ({})
    property var openSet: null
    property var viewAll: null

    spacing: 14

    Item {
        id: card
        width: hero.width
        height: content.implicitHeight + 48

        HeroSurface {
            anchors.fill: parent
            artwork: hero.views.heroSurface || ""
            radius: 24
        }
        MouseArea {
            id: tap
            objectName: "homeNextUpHeroTap"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: if (hero.openSet) hero.openSet(hero.setlist.record)
        }
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: AppTheme.overlayColor(tap.pressed, tap.containsMouse, false)
        }
        Column {
            id: content
            x: 24
            y: 24
            width: card.width - 48
            spacing: 18
            Row {
                width: parent.width
                spacing: 16
                Column {
                    width: parent.width - date.width - parent.spacing
                    spacing: 6
                    HomePanelEyebrow {
                        glyph: hero.setlist.hasActiveSession ? HomeGlyphs.live : HomeGlyphs.setlist
                        title: Tr.t(hero.setlist.hasActiveSession ? "sets.live_badge" : "dashboard.next_up")
                        accent: hero.setlist.hasActiveSession ? AppTheme.liveRed : AppTheme.amber
                    }
                    AppText {
                        objectName: "homeNextUpTitle"
                        width: parent.width
                        text: hero.setlist.title || ""
                        textStyle: AppTextStyles.with(AppTextStyles.displayMedium, { weight: 900 })
                        color: "white"
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    AppText {
                        objectName: "homeNextUpMeta"
                        width: parent.width
                        text: hero.setlist.metaLine || ""
                        textStyle: AppTextStyles.bodyMedium
                        color: Qt.rgba(1, 1, 1, 0.78)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                SetDateTile { id: date; setlist: hero.setlist; size: 84 }
            }
            Flow {
                width: parent.width - (badge.item ? badge.width + 12 : 0)
                spacing: 8
                HomeItemCount { id: songCount; kind: "setlist"; itemId: hero.setlist.id ?? -1 }
                HomeNextUpSignal {
                    objectName: "homeNextUpSongs"
                    glyph: HomeGlyphs.songs
                    text: songCount.count + " " + Tr.plural("songbooks.song", songCount.count)
                }
                ParticipantAvatars {
                    visible: (hero.setlist.participants || []).length > 0
                    participants: hero.setlist.participants || []
                    size: 24
                    inset: 2
                    maximum: 4
                }
                HomeNextUpSignal {
                    visible: (hero.setlist.participants || []).length === 0
                    glyph: HomeGlyphs.people
                    text: Tr.t("dashboard.no_participants")
                }
                HomeNextUpSignal {
                    objectName: "homeNextUpUnread"
                    visible: (hero.setlist.unreadChatCount || 0) > 0
                    glyph: HomeGlyphs.chat
                    iconColor: AppTheme.pink
                    text: Tr.plural("dashboard.unread_chat_count", hero.setlist.unreadChatCount || 0)
                }
            }
        }
        LiveBadge {
            id: badge
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            visible: hero.setlist.hasActiveSession === true
            badgeUrl: hero.views.liveBadge || ""
        }
    }
    HomeRunwaySetsSection {
        visible: hero.following.length > 0
        width: hero.width
        sets: hero.following
        views: hero.views
        viewAll: hero.viewAll
        openSet: hero.openSet
    }
}
