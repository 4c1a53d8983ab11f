import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs
import Melodeck.Dashboards

// The jump-back-in grid: its placeholder on the first load, the error card after a
// failure, a prompt to explore when nothing was opened, else the first six songs in two or
// three columns (from 760 of width), 79 high and 12 apart.
SizeFadeSwitcher {
    id: module
    objectName: "homeDesktopRecentSongs"

    property var section: ({})
    property var openSong: null
    property var exploreSongs: null
    property Component errorCard: null

    readonly property int columns: HomeMetrics.recentSongsGridColumns(width)
    readonly property real tileWidth: (width - (columns - 1) * 12) / columns

    width: parent ? parent.width : 0
    fillWidth: true
    duration: 400
    sizeDuration: 300
    fadeInCurve: Easings.easeIn
    fadeOutCurve: Easings.easeOut
    contentKey: section.key
    sourceComponent: section.phase === "loading" ? skeleton
                   : section.phase === "error" ? module.errorCard
                   : section.phase === "empty" ? prompt : grid

    // Six blocks laid out as the grid they stand for, not the scrolling rail of the other
    // homes' placeholders: this home's own rule asks for the grid's shape, and a placeholder is
    // to take the layout of the content coming, which here is the grid.
    Component {
        id: skeleton
        SkeletonAnimation {
            objectName: "desktopRecentSongsSkeleton"
            readonly property int rows: Math.ceil(6 / module.columns)
            implicitHeight: rows * 79 + (rows - 1) * 12
            Flow {
                width: parent.width
                spacing: 12
                Repeater {
                    model: 6
                    SkeletonBox {
                        objectName: "desktopRecentSongsSkeletonBlock"
                        width: module.tileWidth
                        height: 79
                        radius: 12
                    }
                }
            }
        }
    }
    Component {
        id: prompt
        HomePromptCard {
            glyph: HomeGlyphs.songs
            title: Tr.t("dashboard.explore_songs_card_title")
            description: Tr.t("dashboard.explore_songs_card_desc")
            buttonLabel: Tr.t("dashboard.explore_songs_card_button")
            tapAction: module.exploreSongs
        }
    }
    Component {
        id: grid
        Flow {
            objectName: "desktopRecentSongsGrid"
            spacing: 12
            Repeater {
                model: module.section.items || []
                SongTile {
                    required property var modelData
                    objectName: "desktopRecentSong"
                    width: module.tileWidth
                    height: 79
                    song: modelData.tile
                    showOrganization: true
                    organizationMaxLines: 1
                    personalLabel: Tr.t("common.personal")
                    displayKey: modelData.tile.originalKey || null
                    showAlternativeTitle: false
                    isSelectable: false
                    stretchToRowHeight: true
                    tapHandler: () => { if (module.openSong) module.openSong(modelData.record) }
                }
            }
        }
    }
}
