import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// The library's three counts: the whole library's songs, then songbooks and upcoming sets
// (without the set lists area, the songbooks alone).
Rectangle {
    id: pulse
    objectName: "homeLibraryPulse"

    property var counts: ({})
    property var openSongs: null
    property var openSongbooks: null
    property var openSets: null

    implicitHeight: column.implicitHeight + 36
    radius: 22
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    Column {
        id: column
        x: 18
        y: 18
        width: parent.width - 36
        spacing: 12
        HomePanelEyebrow { glyph: HomeGlyphs.pulse; title: Tr.t("dashboard.library_pulse"); accent: AppTheme.lavender }
        HomePulseMetric {
            objectName: "pulseSongs"
            width: parent.width
            large: true
            glyph: HomeGlyphs.songs
            label: Tr.t("dashboard.overview_songs")
            value: pulse.counts.songs
            unknown: pulse.counts.songsUnknown === true
            accent: AppTheme.lavender
            tapAction: pulse.openSongs
        }
        Row {
            width: parent.width
            spacing: 10
            readonly property bool withSets: pulse.counts.setsAvailable === true
            HomePulseMetric {
                objectName: "pulseSongbooks"
                width: parent.withSets ? (parent.width - parent.spacing) / 2 : parent.width
                glyph: HomeGlyphs.songbook
                label: Tr.t("dashboard.overview_songbooks")
                value: pulse.counts.songbooks
                unknown: pulse.counts.songbooksUnknown === true
                accent: AppTheme.lavender
                tapAction: pulse.openSongbooks
            }
            HomePulseMetric {
                objectName: "pulseSets"
                visible: parent.withSets
                width: (parent.width - parent.spacing) / 2
                glyph: HomeGlyphs.calendar
                label: Tr.t("dashboard.overview_sets")
                value: pulse.counts.upcomingSets
                unknown: pulse.counts.setsUnknown === true
                accent: AppTheme.amber
                tapAction: pulse.openSets
            }
        }
    }
}
