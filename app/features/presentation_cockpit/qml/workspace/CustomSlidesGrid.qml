import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.PresentationCockpit

// The custom slide tiles in four, three, two or one column. Tiles come and go by their
// slide's key (320 ms, at once under reduced motion); a long press lifts a tile, which the
// drag carries (scrolling near the edges) and the drop puts in its new place.
GridView {
    id: grid

    required property CustomSlidesPanelState slides
    property real bottomSpace: 14

    // The lifted tile's slide index, and where the drag stands.
    property int liftedFrom: -1
    property int liftedTo: -1
    property real dragY: 0

    objectName: "customSlidesGrid"
    clip: true
    // Each cell holds its card and the 12 after it: the last gap and 4 more make the 16.
    rightMargin: 4
    bottomMargin: bottomSpace
    cellWidth: slides.tileWidth(width) + 12
    cellHeight: slides.cellHeight(width) + 12
    boundsBehavior: Flickable.StopAtBounds
    interactive: liftedFrom < 0
    ScrollBar.vertical: ScrollBar {}

    model: AnimatedItemModel {
        items: grid.slides.tiles
    }

    add: Transition {
        NumberAnimation { properties: "opacity"; from: 0; to: 1; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
        NumberAnimation { properties: "scale"; from: 0.92; to: 1; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
    }
    remove: Transition {
        NumberAnimation { properties: "opacity"; to: 0; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
        NumberAnimation { properties: "scale"; to: 0.92; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
    }
    displaced: Transition {
        NumberAnimation { properties: "x,y"; duration: Motion.ms(200); easing.type: Easing.OutCubic }
    }

    // Near the edges the lifted tile scrolls the grid.
    Timer {
        interval: 16
        repeat: true
        running: grid.liftedFrom >= 0
        onTriggered: {
            const edge = 150
            const step = 12
            if (grid.dragY < edge)
                grid.contentY = Math.max(-grid.topMargin, grid.contentY - step)
            else if (grid.dragY > grid.height - edge)
                grid.contentY = Math.min(Math.max(0, grid.contentHeight - grid.height + grid.bottomMargin),
                                         grid.contentY + step)
        }
    }

    delegate: Item {
        id: cell

        required property var modelData
        required property int index

        objectName: modelData.key
        width: grid.cellWidth
        height: grid.cellHeight

        CustomSlideTile {
            id: tile
            width: grid.cellWidth - 12
            height: grid.cellHeight - 12
            slide: cell.modelData
            lifted: grid.liftedFrom === cell.index
            tapHandler: () => grid.slides.tapTile(cell.modelData.index)
            deleteHandler: cell.modelData.canDelete ? () => grid.slides.removeSlide(cell.modelData.index) : null
            retryHandler: () => grid.slides.retryUpload(cell.modelData.id)

            Drag.active: tile.lifted
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2
        }

        // The preview takes the press and hold; the header keeps its own buttons.
        MouseArea {
            objectName: "customSlideDragArea"
            x: tile.x
            y: tile.y + 10 + 28
            width: tile.width
            height: tile.height - 10 - 28
            enabled: !tile.lifted || grid.liftedFrom === cell.index
            pressAndHoldInterval: 120
            preventStealing: grid.liftedFrom >= 0
            drag.target: grid.liftedFrom === cell.index ? tile : null
            onPressAndHold: {
                if (!grid.slides.canEdit || grid.slides.selectionActive)
                    return
                grid.liftedFrom = cell.index
                grid.liftedTo = cell.index
            }
            onPositionChanged: mouse => {
                if (grid.liftedFrom !== cell.index)
                    return
                const point = mapToItem(grid.contentItem, mouse.x, mouse.y)
                grid.dragY = mapToItem(grid, mouse.x, mouse.y).y
                const target = grid.indexAt(point.x, point.y)
                if (target >= 0)
                    grid.liftedTo = target
            }
            onReleased: {
                if (grid.liftedFrom !== cell.index)
                    return
                const from = grid.liftedFrom
                const to = grid.liftedTo
                grid.liftedFrom = -1
                grid.liftedTo = -1
                tile.x = 0
                tile.y = 0
                if (to >= 0 && to !== from)
                    grid.slides.moveSlide(from, to)
            }
            onCanceled: {
                grid.liftedFrom = -1
                tile.x = 0
                tile.y = 0
            }
            onClicked: {
                if (grid.liftedFrom < 0)
                    tile.tapHandler()
            }
        }
    }
}
