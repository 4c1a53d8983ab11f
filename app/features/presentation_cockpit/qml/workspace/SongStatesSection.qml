import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Live
import Melodeck.PresentationCockpit

// One song of the slide browser: its number, title and live badge, then its slides as tiles
// that wrap into rows, the blank end slide last.
Column {
    id: songSection

    // { songIndex, number, title, live, countText, slides: [...] }
    property var song: ({})
    readonly property var section: song || ({})
    property real tileWidth: 200
    property var tapHandler: null

    readonly property var slides: section.slides || []
    readonly property int slideTileCount: slides.filter(slide => !slide.isEnd).length
    readonly property bool hasEndTile: slides.some(slide => slide.isEnd)

    // The browser makes a song's tiles once they are due or in view, and keeps them; until
    // then their place keeps the tiles' height, so nothing below moves when they come.
    property bool tilesWanted: true
    property real pendingTilesHeight: 0
    property bool tilesMade: false
    readonly property bool tilesShown: tilesMade || tilesWanted
    onTilesWantedChanged: if (tilesWanted) tilesMade = true
    Component.onCompleted: if (tilesWanted) tilesMade = true

    objectName: "songStatesSection" + songSection.section.songIndex
    spacing: 10
    bottomPadding: 18

    // The tile of that slide index, made now (and placed) when it is this song's.
    function tileFor(index) {
        if (!tilesShown && slides.some(slide => slide.index === index)) {
            tilesMade = true
            flow.forceLayout()
        }
        for (let i = 0; i < tiles.count; ++i) {
            const tile = tiles.itemAt(i)
            if (tile && tile.slideIndex === index)
                return tile
        }
        return null
    }

    Item {
        width: songSection.width
        height: Math.max(heading.implicitHeight, count.implicitHeight)
        Row {
            id: heading
            anchors.left: parent.left
            anchors.right: count.left
            anchors.rightMargin: 16
            spacing: 7
            AppText {
                id: number
                text: songSection.section.number || ""
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 900, lineHeight: 1.1 })
                color: "#6C63FF"
            }
            AppText {
                width: Math.min(implicitWidth, heading.width - number.width - 7 - (badge.visible ? badge.width + 12 : 0))
                text: songSection.section.title || ""
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 900, lineHeight: 1.1 })
                color: "#F0F0FF"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item { width: 5; height: 1; visible: badge.visible }
            SetlistLiveBadge {
                id: badge
                visible: songSection.section.live === true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        AppText {
            id: count
            anchors.right: parent.right
            text: songSection.section.countText || ""
            textStyle: AppTextStyles.metadata("#8585A5", true)
        }
    }

    Flow {
        id: flow
        width: songSection.width
        height: implicitHeight > 0 ? implicitHeight : songSection.pendingTilesHeight
        spacing: 12
        visible: songSection.slides.length > 0
        // Keyed by slide index, so a new selection keeps the tiles.
        AnimatedItemModel {
            id: slideRows
            items: songSection.slides
        }
        Repeater {
            id: tiles
            model: songSection.tilesShown ? slideRows : null
            delegate: Loader {
                required property var modelData
                readonly property int slideIndex: modelData.index
                objectName: "slideTile" + modelData.index
                width: modelData.isEnd ? songSection.width : songSection.tileWidth
                sourceComponent: modelData.isEnd ? endTile : slideTile
                Component {
                    id: slideTile
                    SlideTile {
                        width: songSection.tileWidth
                        slide: modelData
                        tapHandler: songSection.tapHandler.bind(null, modelData.index)
                    }
                }
                Component {
                    id: endTile
                    Item {
                        width: songSection.width
                        height: end.height
                        SongEndTile {
                            id: end
                            width: songSection.tileWidth
                            selected: modelData.selected
                            tapHandler: songSection.tapHandler.bind(null, modelData.index)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        visible: songSection.slides.length === 0
        width: songSection.tileWidth
        height: empty.implicitHeight + 28
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.03)
        border.color: Qt.rgba(1, 1, 1, 0.06)
        AppText {
            id: empty
            anchors.centerIn: parent
            width: parent.width - 28
            text: Tr.t("presentation.no_lyrics")
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
            color: "#8585A5"
        }
    }
}
