import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A horizontally scrolling row of text tabs. `items` is a list of { label, value };
// `selected(value)` fires on every tap and the caller passes the new `selectedValue`.
// A tapped tab is scrolled until it sits 8 px inside the row.
Flickable {
    id: row

    property var items: []
    property var selectedValue
    property real spacing: 4
    property real tabHeight: 40
    property real tabHorizontalPadding: 12
    property int animationDuration: 180
    property real padding: 0
    signal selected(var value)

    implicitHeight: tabHeight + 2 * padding
    contentWidth: tabsRow.implicitWidth + 2 * padding
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    function scrollIntoView(tab) {
        if (!tab || tab.width <= 0 || width <= 0)
            return
        const left = tab.mapToItem(row, 0, 0).x
        const target = ControlMetrics.tabScrollTarget(contentX, width, left, tab.width,
                                                      0, contentWidth - width)
        if (!isNaN(target)) {
            scroll.to = target
            scroll.restart()
        }
    }

    NumberAnimation {
        id: scroll
        target: row
        property: "contentX"
        duration: Motion.ms(row.animationDuration)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeOutCubic
    }

    Row {
        id: tabsRow
        x: row.padding
        y: row.padding
        spacing: row.spacing
        Repeater {
            model: row.items
            AppTopNavigationTab {
                id: tab
                objectName: row.objectName.length > 0 ? row.objectName + "-" + index : ""
                label: modelData.label
                selected: modelData.value === row.selectedValue
                tabHeight: row.tabHeight
                tabHorizontalPadding: row.tabHorizontalPadding
                animationDuration: row.animationDuration
                onClicked: {
                    row.selected(modelData.value)
                    Qt.callLater(() => row.scrollIntoView(tab))
                }
            }
        }
    }
}
