import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// Every slide of every song as tiles, song by song, kept scrolled to the selection.
PresentationPanel {
    id: browser

    required property PresentationCockpitModel model
    required property LyricsPresentationControlScreenState control

    signal slideShown(int index)

    objectName: "activeSlideBrowserPanel"
    title: Tr.t("presentation.slides")
    subtitle: Tr.t("presentation.all_songs")
    bottomPadding: 0
    trailing: Component {
        SongsRefreshControl {
            refreshing: browser.model.isRefreshing
            status: browser.model.refreshStatus
            refreshHandler: () => browser.control.refreshSongs()
            applyHandler: () => browser.control.applySongUpdates()
        }
    }

    readonly property real tileWidth: model.tileWidth(bodyWidth)

    // A tile's tap.
    function showSlide(index) {
        control.inspectorTab = model.showSlide(index, control.inspectorTab)
        slideShown(index)
    }

    // Centres the slide's tile (after the layout has placed it).
    function scrollToSlide(index) {
        Qt.callLater(() => {
            const tile = findTile(index)
            if (!tile || scroller.height <= 0)
                return
            const top = tile.mapToItem(scroller, 0, 0).y
            const maxOffset = Math.max(0, scroller.contentHeight - scroller.height)
            scrollAnimation.duration = Motion.ms(240)
            scrollAnimation.to = browser.model.centredScrollTarget(top, tile.height, scroller.contentY,
                                                                   scroller.height, maxOffset)
            scrollAnimation.restart()
        })
    }
    // Brings the song's section to the top (2 % of the view below it).
    function scrollToSong(songIndex) {
        Qt.callLater(() => {
            const section = sections.itemAt(songIndex)
            if (!section || scroller.height <= 0)
                return
            const top = section.mapToItem(scroller.contentItem, 0, 0).y - scroller.height * 0.02
            const maxOffset = Math.max(0, scroller.contentHeight - scroller.height)
            scrollAnimation.duration = Motion.ms(260)
            scrollAnimation.to = Math.max(0, Math.min(top, maxOffset))
            scrollAnimation.restart()
        })
    }
    function findTile(index) {
        for (let i = 0; i < sections.count; ++i) {
            const tile = sections.itemAt(i).tileFor(index)
            if (tile)
                return tile
        }
        return null
    }

    AppText {
        objectName: "presentationNoLyrics"
        anchors.centerIn: parent
        visible: !browser.model.hasSlides
        text: Tr.t("presentation.no_lyrics")
        textStyle: AppTextStyles.bodyMedium
        color: "#8585A5"
    }

    Flickable {
        id: scroller
        objectName: "slideBrowserScroll"
        anchors.fill: parent
        visible: browser.model.hasSlides
        contentWidth: width
        contentHeight: content.height + 8 + 14
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        NumberAnimation {
            id: scrollAnimation
            target: scroller
            property: "contentY"
            easing.type: Easing.OutCubic
        }

        Column {
            id: content
            y: 8
            width: scroller.width - 16
            // Keyed by song index: a rebuilt model updates the sections in place.
            AnimatedItemModel {
                id: sectionRows
                items: browser.model.sections
            }
            Repeater {
                id: sections
                model: sectionRows
                delegate: SongStatesSection {
                    required property var modelData
                    width: content.width
                    song: modelData
                    tileWidth: browser.tileWidth
                    tapHandler: browser.showSlide
                    // Due, or in view (a song not placed yet reads y 0: only the first is there).
                    tilesWanted: modelData.songIndex < browser.model.tiledSongs
                                 || ((modelData.songIndex === 0 || y > 0)
                                     && y < scroller.contentY + scroller.height
                                     && y + height > scroller.contentY)
                    pendingTilesHeight: browser.model.tilesHeight(slideTileCount, hasEndTile,
                                                                  browser.tileWidth, width)
                }
            }
        }
    }

    // A new selection (or a new set of slides) brings the selected tile into view.
    Connections {
        target: browser.model
        property int lastIndex: -1
        property int lastCount: -1
        function onChanged() {
            const index = browser.model.draftSlideIndex
            const count = browser.model.draftSlideCount
            if (index !== lastIndex || count !== lastCount)
                browser.scrollToSlide(index)
            lastIndex = index
            lastCount = count
        }
    }
    Component.onCompleted: scrollToSlide(model.draftSlideIndex)
}
