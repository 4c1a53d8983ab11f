import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The set list as a strip of song tiles, kept scrolled to the selected song.
PresentationPanel {
    id: timeline

    required property PresentationCockpitModel model
    required property LyricsPresentationControlScreenState control

    signal songShown(int songIndex)

    objectName: "timelinePanel"
    title: Tr.t("presentation.setlist")
    subtitle: Tr.plural("presentation.song_count", model.songCount)
    dense: true

    // A tile's tap.
    function showSong(songIndex) {
        const tab = model.showSong(songIndex, control.inspectorTab)
        if (tab !== "")
            control.inspectorTab = tab
        songShown(songIndex)
    }

    // Centres the song's tile.
    function scrollToSong(songIndex) {
        if (songIndex < 0)
            return
        const maxOffset = Math.max(0, strip.contentWidth - strip.width)
        scroll.to = timeline.model.timelineScrollTarget(songIndex, strip.width, maxOffset)
        scroll.restart()
    }
    function scrollToSlideSong(slideIndex) {
        Qt.callLater(() => scrollToSong(timeline.model.selectedSongIndex))
    }

    // Whole tiles only, at rest too: a tile cut at the edge would cut its live badge.
    ListView {
        id: strip
        objectName: "timelineStrip"
        width: timeline.model.timelineViewportWidth(timeline.bodyWidth)
        height: timeline.bodyHeight
        orientation: ListView.Horizontal
        snapMode: ListView.SnapToItem
        spacing: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Keyed by song index: a new selection updates the tiles in place.
        model: AnimatedItemModel { items: timeline.model.timeline }
        // Shown while songs lie beyond the strip, which no longer cuts a tile to tell of them.
        ScrollBar.horizontal: ScrollBar {
            objectName: "timelineScrollBar"
            interactive: true
            policy: strip.contentWidth > strip.width + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        delegate: TimelineSongTile {
            required property var modelData
            width: 220
            height: strip.height - 16
            song: modelData
            tapHandler: modelData.tappable ? timeline.showSong.bind(null, modelData.songIndex) : null
            editHandler: timeline.control.editSong.bind(timeline.control, modelData.setlistSongId)
        }
        NumberAnimation {
            id: scroll
            target: strip
            property: "contentX"
            duration: Motion.ms(260)
            easing.type: Easing.OutCubic
        }
    }

    Connections {
        target: timeline.model
        property int lastSong: -2
        property int lastIndex: -1
        property int lastCount: -1
        function onChanged() {
            const song = timeline.model.selectedSongIndex
            const moved = timeline.model.draftSlideIndex !== lastIndex
                          || timeline.model.draftSlideCount !== lastCount
            if (moved || song !== lastSong)
                timeline.scrollToSong(song)
            lastSong = song
            lastIndex = timeline.model.draftSlideIndex
            lastCount = timeline.model.draftSlideCount
        }
    }
}
