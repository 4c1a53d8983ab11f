import QtQuick
import Melodeck.Admin

// Headline figures: four columns when there is room for four of `minItemWidth` (negative:
// never, as on phones), else two, else one; a hairline between the cells of a row.
AdminCellGrid {
    id: grid

    property real minItemWidth: 150
    property real textScale: 1

    columns: AdminFormat.summaryGridColumns(width, minItemWidth, textScale)
    spacing: 25
    dividers: true
}
