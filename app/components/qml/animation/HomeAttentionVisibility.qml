import QtQuick
import Melodeck.Components

// Shows or folds away the homes' attention block: revealed from the top in 420 ms, folded in
// 360 ms. Revealed when first built, it shows at once. The block stays built while folded.
Item {
    id: box

    property bool revealed: false
    property Component content: null

    objectName: "homeAttentionVisibility"
    implicitHeight: transition.height

    ClockAnimation {
        id: controller
        duration: Motion.ms(420)
        reverseDuration: Motion.ms(360)
    }
    Component.onCompleted: controller.value = revealed ? 1 : 0
    onRevealedChanged: revealed ? controller.forward() : controller.reverse()

    StagedTopRevealTransition {
        id: transition
        width: box.width
        value: controller.value
        Loader {
            width: transition.width
            sourceComponent: box.content
        }
    }
}
