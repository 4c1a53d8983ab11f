import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A titled group of filter cards: stacked, or side by side with equal widths.
Column {
    id: section

    property string title
    property bool horizontal: false
    default property alias cards: grid.data

    readonly property real cardWidth: horizontal && grid.children.length > 0
                                      ? (width - grid.columnSpacing * (grid.children.length - 1)) / grid.children.length
                                      : width

    spacing: 8

    SectionTitle {
        label: section.title
        color: "#8585A5"
    }
    Grid {
        id: grid
        width: section.width
        columns: section.horizontal ? Math.max(1, children.length) : 1
        columnSpacing: 8
        rowSpacing: 8
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(() => section.cardWidth)
        }
    }
}
