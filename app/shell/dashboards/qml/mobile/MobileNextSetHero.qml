import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// The next set on the accent's artwork: "NEXT UP" in amber, the title, the organisation
// and kind, the date tile, then its songs, participants, unread messages and live badge.
// The whole card opens the set.
Item {
    id: hero
    objectName: "mobileNextSetHero"

    property var setlist: ({})
    property var views: ({})
    property var tapAction: null

    readonly property var participants: setlist.participants || []
    readonly property int unread: setlist.unreadChatCount || 0

    implicitHeight: content.implicitHeight + 36

    HeroSurface {
        anchors.fill: parent
        artwork: hero.views.heroSurface || ""
        radius: 24
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: if (hero.tapAction) hero.tapAction()
    }
    Rectangle {
        anchors.fill: parent
        radius: 24
        color: AppTheme.overlayColor(tap.pressed, false, false)
    }
    Column {
        id: content
        x: 18
        y: 18
        width: hero.width - 36
        spacing: 16
        Row {
            width: parent.width
            spacing: 12
            Column {
                width: parent.width - date.width - parent.spacing
                spacing: 5
                HomePanelEyebrow { glyph: HomeGlyphs.calendar; title: Tr.t("dashboard.next_up"); accent: AppTheme.amber }
                AppText {
                    objectName: "mobileNextSetTitle"
                    width: parent.width
                    text: hero.setlist.title || ""
                    textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 900 })
                    color: "white"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    text: hero.setlist.metaLine || ""
                    textStyle: AppTextStyles.bodySmall
                    color: Qt.rgba(1, 1, 1, 0.78)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            SetDateTile { id: date; setlist: hero.setlist; size: 70 }
        }
        Item {
            width: parent.width
            height: 26
            Row {
                spacing: 6
                HomeItemCount { id: songCount; kind: "setlist"; itemId: hero.setlist.id ?? -1 }
                MobileNextSetMetric {
                    glyph: HomeGlyphs.songs
                    text: songCount.count + " " + Tr.plural("songbooks.song", songCount.count)
                }
                ParticipantAvatars {
                    visible: hero.participants.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    participants: hero.participants
                    size: 24
                    inset: 2
                    maximum: 4
                    initialScale: 0.38
                }
                MobileNextSetMetric {
                    visible: hero.participants.length === 0
                    glyph: HomeGlyphs.people
                    text: Tr.t("dashboard.no_participants")
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 6
                MobileNextSetMetric {
                    objectName: "mobileNextSetUnread"
                    visible: hero.unread > 0
                    glyph: HomeGlyphs.chat
                    iconColor: AppTheme.pink
                    text: String(hero.unread)
                }
                LiveBadge {
                    visible: hero.setlist.hasActiveSession === true
                    anchors.verticalCenter: parent.verticalCenter
                    badgeUrl: hero.views.liveBadge || ""
                }
            }
        }
    }
}
