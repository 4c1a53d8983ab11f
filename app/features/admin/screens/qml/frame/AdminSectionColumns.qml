import QtQuick
import Melodeck.Admin

// A responsive grid: as many columns of `minColumnWidth` (scaled with the text) as fit, up to
// `maxColumns`.
AdminCellGrid {
    property real minColumnWidth: 300
    property int maxColumns: 2
    property real textScale: 1

    columns: AdminFormat.sectionColumns(width, minColumnWidth, maxColumns, spacing, textScale)
    spacing: 32
    runSpacing: 28
    stretchLastRow: true
}
