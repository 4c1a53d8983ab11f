import QtQuick
import Melodeck.Components

// A list that follows `items` by identity (`itemId(item)`, else item.id, else the item):
// new rows grow in and fade in, gone rows fade and fold away (taking their leading gap with
// them), a moved row leaves its old place and enters at its new one, a changed row shows
// its data in place. `rowDelegate` builds a row given `modelData` (and `index`, when it
// declares one); `rowSpacing` goes before every row but the first. With `animate` off
// every change applies at once.
ListView {
    id: list

    property var items: []
    property var itemId: null
    property Component rowDelegate: null
    property real rowSpacing: 0
    property int duration: 250
    property bool animate: true

    readonly property int effectiveDuration: animate ? Motion.ms(duration) : 0
    readonly property bool vertical: orientation === ListView.Vertical

    model: AnimatedItemModel {
        id: rows
        items: list.items
        itemId: list.itemId
        keepLeavingRows: true
    }
    boundsBehavior: Flickable.StopAtBounds
    interactive: vertical ? contentHeight > height : contentWidth > width
    onMovementStarted: forceActiveFocus()

    delegate: SizeFadeTransition {
        id: row
        required property var model
        required property int index
        readonly property bool leaving: model.leaving
        readonly property var rowData: model.modelData
        property Item built: null

        vertical: list.vertical
        value: controller.value
        reversing: controller.reversing
        enabled: !leaving
        // 0.95 → 1 over the last fifth of an entry, 1 → 0.95 over the first fifth of an exit.
        readonly property real scaleFactor: reversing
            ? 1 - 0.05 * NumberMetrics.curve("easeInOut", (1 - value) / 0.2)
            : 0.95 + 0.05 * NumberMetrics.curve("easeInOut", (value - 0.8) / 0.2)

        ClockAnimation {
            id: controller
            duration: list.effectiveDuration
            // The model lets the row go on the next turn, unless it went meanwhile (its page
            // torn down in the turn the exit ended).
            onDismissed: if (row.leaving) rows.releaseLater(row.model.serial)
        }
        Component.onCompleted: {
            if (model.entering && list.effectiveDuration > 0)
                controller.forward()
            else
                controller.value = 1
            if (!list.rowDelegate)
                return
            built = list.rowDelegate.createObject(holder, { modelData: rowData })
            if (built && "index" in built)
                built.index = Qt.binding(() => row.index)
        }
        onLeavingChanged: if (leaving) controller.reverse()
        onRowDataChanged: if (built) built.modelData = rowData

        // The row behind its leading gap, which folds away with it.
        Item {
            readonly property real lead: row.index > 0 ? list.rowSpacing : 0
            width: list.vertical ? holder.width : lead + holder.width
            height: list.vertical ? lead + holder.height : holder.height
            Item {
                id: holder
                x: list.vertical ? 0 : parent.lead
                y: list.vertical ? parent.lead : 0
                width: childrenRect.width
                height: childrenRect.height
                transform: Scale {
                    origin.x: 0
                    origin.y: holder.height / 2
                    xScale: row.scaleFactor
                    yScale: row.scaleFactor
                }
            }
        }
    }
}
