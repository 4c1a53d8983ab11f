import QtQuick
import Melodeck.Localization
import Melodeck.Dashboards

// "Jump back in" and the recent songs: their placeholder, error card, a prompt to explore,
// or the rail of the first eight.
Column {
    id: section
    objectName: "mobileRecentSongs"

    property var home: null
    property var screen: null

    readonly property var songs: home.recentSongs

    spacing: 12

    HomeSectionHeader {
        x: 20
        title: Tr.t("dashboard.jump_back_in")
        handler: section.screen.openSongs
    }
    MobileSectionSwitcher {
        contentKey: section.songs.key
        immediate: section.screen.immediate
        sourceComponent: section.songs.phase === "loading" ? skeleton
                       : section.songs.phase === "error" ? errorCard
                       : section.songs.phase === "empty" ? explore : rail
    }

    Component {
        id: skeleton
        RecentSongsSkeleton { windowWidth: section.screen.windowWidth }
    }
    Component {
        id: errorCard
        HomeSectionStatusCard {
            sectionKey: section.songs.key
            offline: section.songs.offline === true
            retryHandler: () => section.home.retry()
        }
    }
    Component {
        id: explore
        Item {
            implicitHeight: card.implicitHeight
            DashboardPromptCard {
                id: card
                objectName: "exploreSongsPrompt"
                x: 20
                width: parent.width - 40
                glyph: HomeGlyphs.songs
                title: Tr.t("dashboard.explore_songs_card_title")
                description: Tr.t("dashboard.explore_songs_card_desc")
                actionLabel: Tr.t("dashboard.empty_song_write")
                actionIcon: HomeGlyphs.write
                primaryAction: section.screen.writeSong
                tapAction: section.screen.openSongs
                secondaryIcon: HomeGlyphs.importSongs
                secondaryLabel: Tr.t("dashboard.empty_song_import")
                secondaryAction: section.screen.addSong
            }
        }
    }
    Component {
        id: rail
        RecentSongsRail {
            songs: section.songs.items || []
            columnWidth: section.screen.windowWidth * 0.62 + 50
            openHandler: (song, column) => section.home.openSong(song, column)
        }
    }
}
