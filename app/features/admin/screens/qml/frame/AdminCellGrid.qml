import QtQuick
import Melodeck.Theme

// Cells laid out in rows of `columns`, each row as high as its tallest cell; the cells of a
// row share the width with `spacing` between them (and a hairline in its middle when
// `dividers`). An incomplete last row keeps the cells' width unless `stretchLastRow`. The
// cells are the children given, then one `delegate` per entry of `model`.
Item {
    id: grid

    property int columns: 1
    property real spacing: 25
    property real runSpacing: 0
    property bool dividers: false
    property bool stretchLastRow: false
    default property list<Item> cells
    property alias model: cellRepeater.model
    property alias delegate: cellRepeater.delegate
    property var rowTops: []
    property var rowHeights: []
    property var laidCells: []

    function collect() {
        const list = []
        for (let i = 0; i < cells.length; ++i)
            list.push(cells[i])
        for (let i = 0; i < cellRepeater.count; ++i) {
            const item = cellRepeater.itemAt(i)
            if (item)
                list.push(item)
        }
        laidCells = list
        layout()
    }

    function layout() {
        // A delegate being removed is gone before the next collect.
        const cells = laidCells.filter(cell => !!cell)
        const count = cells.length
        const cols = Math.max(1, columns)
        const tops = []
        const heights = []
        let y = 0
        for (let start = 0; start < count; start += cols) {
            const inRow = Math.min(cols, count - start)
            const share = stretchLastRow && inRow < cols ? inRow : cols
            const width = Math.max(0, (grid.width - (share - 1) * spacing) / share)
            let rowHeight = 0
            for (let i = 0; i < inRow; ++i)
                rowHeight = Math.max(rowHeight, cells[start + i].implicitHeight)
            if (start > 0)
                y += runSpacing
            for (let i = 0; i < inRow; ++i) {
                const cell = cells[start + i]
                cell.parent = grid
                cell.x = i * (width + spacing)
                cell.y = y
                cell.width = width
                cell.height = rowHeight
            }
            tops.push(y)
            heights.push(rowHeight)
            y += rowHeight
        }
        rowTops = tops
        rowHeights = heights
        implicitHeight = y
    }

    onWidthChanged: layout()
    onColumnsChanged: layout()
    onCellsChanged: collect()
    Component.onCompleted: collect()

    Repeater {
        id: cellRepeater
        onItemAdded: Qt.callLater(grid.collect)
        onItemRemoved: Qt.callLater(grid.collect)
    }
    // A cell whose content grows asks again.
    Instantiator {
        model: grid.laidCells.length
        delegate: Connections {
            required property int index
            target: grid.laidCells[index] || null
            function onImplicitHeightChanged() { grid.layout() }
        }
    }
    Repeater {
        model: grid.dividers ? grid.rowTops.length * Math.max(0, grid.columns - 1) : 0
        Rectangle {
            required property int index
            readonly property int row: Math.floor(index / Math.max(1, grid.columns - 1))
            readonly property int gap: index % Math.max(1, grid.columns - 1)
            readonly property real cellWidth: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
            x: (gap + 1) * cellWidth + gap * grid.spacing + (grid.spacing - 1) / 2
            y: grid.rowTops[row] || 0
            width: 1
            height: grid.rowHeights[row] || 0
            color: AppTheme.divider
        }
    }
}
