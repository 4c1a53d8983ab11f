import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.PresentationCockpit

// The custom slide tiles in four, three, two or one column. Tiles come and go by their
// slide's key (320 ms, at once under reduced motion); a long press lifts a tile, which the
// drag carries (scrolling near the edges) while the others make room where it would land,
// and the drop settles it there.
GridView {
    id: grid

    required property CustomSlidesPanelState slides
    property real bottomSpace: 14

    // The lifted tile's slide index, and where the drag stands.
    property int liftedFrom: -1
    property int liftedTo: -1
    property real dragY: 0
    // The drop is being taken in: the tiles already stand where the new order puts them.
    property bool committing: false
    readonly property int columnCount: Math.max(1, slides.columns(width))

    // Where the tile at `index` stands while the lifted one would land at `liftedTo`.
    function slotOf(index) {
        if (liftedFrom < 0 || index === liftedFrom)
            return index
        if (liftedFrom < liftedTo && index > liftedFrom && index <= liftedTo)
            return index - 1
        if (liftedFrom > liftedTo && index >= liftedTo && index < liftedFrom)
            return index + 1
        return index
    }
    function slotOffset(index, slot) {
        return Qt.point((slot % columnCount - index % columnCount) * cellWidth,
                        (Math.floor(slot / columnCount) - Math.floor(index / columnCount)) * cellHeight)
    }
    // The drop: the order changes with every tile already in its new place.
    function commitDrop(from, to) {
        committing = true
        liftedFrom = -1
        liftedTo = -1
        if (to >= 0 && to !== from)
            slides.moveSlide(from, to)
        forceLayout()
        committing = false
    }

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
        enabled: !grid.committing
        NumberAnimation { properties: "opacity"; from: 0; to: 1; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
        NumberAnimation { properties: "scale"; from: 0.92; to: 1; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
    }
    remove: Transition {
        enabled: !grid.committing
        NumberAnimation { properties: "opacity"; to: 0; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
        NumberAnimation { properties: "scale"; to: 0.92; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
    }
    displaced: Transition {
        enabled: !grid.committing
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

        readonly property bool lifting: grid.liftedFrom === cell.index
        // The room this tile makes for the lifted one.
        readonly property point shift: grid.slotOffset(cell.index, grid.slotOf(cell.index))

        objectName: modelData.key
        width: grid.cellWidth
        height: grid.cellHeight
        z: lifting || settle.running ? 10 : 0

        CustomSlideTile {
            id: tile
            objectName: "customSlideTile"
            width: grid.cellWidth - 12
            height: grid.cellHeight - 12
            slide: cell.modelData
            lifted: cell.lifting || settle.running
            tapHandler: () => grid.slides.tapTile(cell.modelData.index)
            deleteHandler: cell.modelData.canDelete ? () => grid.slides.removeSlide(cell.modelData.index) : null
            retryHandler: () => grid.slides.retryUpload(cell.modelData.id)
            transform: Translate {
                x: cell.shift.x
                y: cell.shift.y
                Behavior on x { enabled: !grid.committing; NumberAnimation { duration: Motion.ms(200); easing.type: Easing.OutCubic } }
                Behavior on y { enabled: !grid.committing; NumberAnimation { duration: Motion.ms(200); easing.type: Easing.OutCubic } }
            }

        }

        // A dropped tile settles into the place it takes, then the order changes.
        ParallelAnimation {
            id: settle
            property int from: -1
            property int to: -1
            NumberAnimation { id: settleX; target: tile; property: "x"; duration: Motion.ms(150); easing.type: Easing.OutCubic }
            NumberAnimation { id: settleY; target: tile; property: "y"; duration: Motion.ms(150); easing.type: Easing.OutCubic }
            // Put back in its cell in the same turn as the new order, so no frame shows it there.
            onFinished: {
                const movedFrom = from
                const movedTo = to
                tile.x = 0
                tile.y = 0
                grid.commitDrop(movedFrom, movedTo)
            }
        }

        // The preview takes the press and hold; the header keeps its own buttons. The area
        // stays over the cell while the tile it lifted follows the pointer.
        MouseArea {
            objectName: "customSlideDragArea"
            property point grab: Qt.point(0, 0)
            y: 10 + 28
            width: tile.width
            height: tile.height - 10 - 28
            enabled: !settle.running && (grid.liftedFrom < 0 || cell.lifting)
            pressAndHoldInterval: 120
            preventStealing: grid.liftedFrom >= 0
            onPressAndHold: mouse => {
                if (!grid.slides.canEdit || grid.slides.selectionActive)
                    return
                grab = Qt.point(mouse.x, mouse.y)
                grid.liftedFrom = cell.index
                grid.liftedTo = cell.index
            }
            onPositionChanged: mouse => {
                if (!cell.lifting)
                    return
                tile.x = mouse.x - grab.x
                tile.y = mouse.y - grab.y
                const point = mapToItem(grid.contentItem, mouse.x, mouse.y)
                grid.dragY = mapToItem(grid, mouse.x, mouse.y).y
                const target = grid.indexAt(point.x, point.y)
                if (target >= 0)
                    grid.liftedTo = target
            }
            onReleased: {
                if (!cell.lifting)
                    return
                const target = grid.slotOffset(cell.index, grid.liftedTo)
                settle.from = grid.liftedFrom
                settle.to = grid.liftedTo
                settleX.to = target.x
                settleY.to = target.y
                settle.start()
            }
            onCanceled: {
                if (!cell.lifting)
                    return
                grid.liftedFrom = -1
                grid.liftedTo = -1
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
