import QtQuick
import Melodeck.Components
import Melodeck.Setlists

// The songs of one set in a section of a scrolling page: rows grow in and collapse in place
// with their entry's progress, and keep their place across updates. With `reorderable` their
// handles drag them; while anything moves no row takes input and a drop is ignored. The
// empty placeholder shows when there is no row at all.
Item {
    id: list

    property SetlistSongRowsModel rows
    // From this width a row is drawn wide.
    property real wideFrom: 720
    property bool allowWide: false
    property Component emptyPlaceholder: null
    property var tapHandler: null
    property var longPressHandler: null
    property int dragIndex: -1
    readonly property bool wide: allowWide && width >= wideFrom

    objectName: "animatedSetlistSongList"
    implicitHeight: column.implicitHeight
    height: implicitHeight

    Column {
    id: column
    width: list.width

    Loader {
        width: list.width
        active: list.rows && list.rows.count === 0 && list.emptyPlaceholder !== null
        visible: active
        sourceComponent: list.emptyPlaceholder
    }

    Repeater {
        id: repeater
        model: list.rows
        delegate: Item {
            id: slot
            required property int index
            required property var model
            objectName: "animated-setlist-song-" + model.entryId
            readonly property var rowData: model
            width: list.width
            height: Math.round(loader.item ? loader.item.implicitHeight * model.progress : 0)
            opacity: list.dragIndex === index ? 0.25 : model.progress
            clip: true
            enabled: !list.rows.transitioning && !model.removing

            Loader {
                id: loader
                width: slot.width
                sourceComponent: list.wide ? wideRow : compactRow
            }
            Component {
                id: compactRow
                SetSongCompactRow {
                    width: slot.width
                    rowData: slot.rowData
                    tapHandler: () => { if (list.tapHandler) list.tapHandler(slot.model.entry, slot.index) }
                    longPressHandler: () => { if (list.longPressHandler) list.longPressHandler(slot.model.entry, slot.index) }
                    onDragStarted: (index, position) => list.beginDrag(slot, position)
                    onDragMoved: position => list.moveDrag(position)
                    onDragEnded: list.endDrag()
                }
            }
            Component {
                id: wideRow
                SetSongWideRow {
                    width: slot.width
                    rowData: slot.rowData
                    tapHandler: () => { if (list.tapHandler) list.tapHandler(slot.model.entry, slot.index) }
                    longPressHandler: () => { if (list.longPressHandler) list.longPressHandler(slot.model.entry, slot.index) }
                    onDragStarted: (index, position) => list.beginDrag(slot, position)
                    onDragMoved: position => list.moveDrag(position)
                    onDragEnded: list.endDrag()
                }
            }
        }
    }
    }

    // The dragged row, lifted: it grows its shadow and a little in size as it rises.
    Item {
        id: proxy
        objectName: "setSongDragProxy"
        property real lift: list.dragIndex >= 0 ? 1 : 0
        property real grabOffset: 0
        visible: list.dragIndex >= 0
        x: 0
        width: list.width
        height: proxyContent.height
        z: 10
        scale: 1 + 0.012 * lift
        Behavior on lift { NumberAnimation { duration: Motion.ms(200); easing.type: Easing.OutCubic } }
        SoftShadow {
            x: 6
            y: 4
            width: parent.width - 12
            height: parent.height - 12
            radius: 16
            blur: 8 + 16 * proxy.lift
            offsetY: 4 + 6 * proxy.lift
            color: Qt.rgba(0, 0, 0, 0.45 * proxy.lift)
        }
        Loader {
            id: proxyContent
            width: proxy.width
            active: list.dragIndex >= 0
            sourceComponent: list.wide ? proxyWide : proxyCompact
        }
        Component {
            id: proxyCompact
            SetSongCompactRow { width: proxy.width; rowData: list.draggedData }
        }
        Component {
            id: proxyWide
            SetSongWideRow { width: proxy.width; rowData: list.draggedData }
        }
    }

    property var draggedData: ({})
    property real dragY: 0

    function beginDrag(slot, position) {
        if (!rows || rows.transitioning)
            return
        draggedData = slot.rowData
        dragIndex = slot.index
        const local = mapFromItem(null, position.x, position.y)
        proxy.grabOffset = local.y - slot.y
        proxy.y = slot.y
        dragY = local.y
    }
    function moveDrag(position) {
        if (dragIndex < 0)
            return
        const local = mapFromItem(null, position.x, position.y)
        proxy.y = local.y - proxy.grabOffset
        dragY = local.y
    }
    function endDrag() {
        if (dragIndex < 0)
            return
        const centers = []
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            centers.push(item.y + item.height / 2)
        }
        const from = dragIndex
        dragIndex = -1
        rows.acceptDrop(from, rows.dropIndex(centers, dragY))
    }
}
