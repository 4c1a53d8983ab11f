import QtQuick
import Melodeck.Components
import Melodeck.Notifications

// The digest's column of cards, as tall as they are: a new card comes in with the staged
// reveal over 420 ms, a gone one folds away backwards in 360 ms at its place, the others keep
// their places and show their new content at once. The first list, and any list after an
// empty one, shows at once. `cardDelegate` builds a card given `entry`; every item carries
// its `key`. Each card but the first has 8 px above it.
Column {
    id: list

    property var items: []
    property Component cardDelegate: null

    objectName: "home-attention-content"

    AnimatedAttentionModel {
        id: rows
        items: list.items
    }
    Repeater {
        model: rows
        delegate: StagedTopRevealTransition {
            id: row
            required property var model
            required property int index
            readonly property bool leaving: model.leaving

            objectName: "attentionRow-" + model.itemKey
            width: list.width
            value: controller.value
            enabled: !leaving

            ClockAnimation {
                id: controller
                duration: Motion.ms(420)
                reverseDuration: Motion.ms(360)
                onDismissed: if (row.leaving) rows.releaseLater(row.model.serial)
            }
            Component.onCompleted: {
                if (model.entering && Motion.ms(420) > 0)
                    controller.forward()
                else
                    controller.value = 1
            }
            onLeavingChanged: if (leaving) controller.reverse()

            Column {
                width: row.width
                Item { width: 1; height: row.index > 0 ? 8 : 0 }
                Loader {
                    width: row.width
                    sourceComponent: list.cardDelegate
                    onLoaded: item.entry = Qt.binding(() => row.model.modelData)
                }
            }
        }
    }
}
