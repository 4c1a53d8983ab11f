import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// Songs, upcoming sets and songbooks side by side, equally wide (without the set lists
// area, songs and songbooks).
Row {
    id: strip
    objectName: "dashboardOverviewStrip"

    property var counts: ({})
    property var openSongs: null
    property var openSets: null
    property var openSongbooks: null

    readonly property bool withSets: counts.setsAvailable === true
    readonly property real cardWidth: (width - (withSets ? 2 : 1) * spacing) / (withSets ? 3 : 2)

    spacing: 10

    DashboardOverviewCard {
        objectName: "overviewSongs"
        width: strip.cardWidth
        cardKey: "songs"
        glyph: HomeGlyphs.songs
        label: Tr.t("dashboard.overview_songs")
        accent: AppTheme.teal
        value: strip.counts.songs
        loading: strip.counts.songsUnknown === true
        tapAction: strip.openSongs
    }
    DashboardOverviewCard {
        objectName: "overviewSets"
        visible: strip.withSets
        width: strip.cardWidth
        cardKey: "upcoming_sets"
        glyph: HomeGlyphs.calendar
        label: Tr.t("dashboard.overview_sets")
        accent: AppTheme.amber
        value: strip.counts.upcomingSets
        loading: strip.counts.setsUnknown === true
        tapAction: strip.openSets
    }
    DashboardOverviewCard {
        objectName: "overviewSongbooks"
        width: strip.cardWidth
        cardKey: "songbooks"
        glyph: HomeGlyphs.songbook
        label: Tr.t("dashboard.overview_songbooks")
        accent: AppTheme.lavender
        value: strip.counts.songbooks === null ? 0 : strip.counts.songbooks
        loading: strip.counts.songbooksUnknown === true
        tapAction: strip.openSongbooks
    }
}
