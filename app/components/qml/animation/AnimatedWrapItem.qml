import QtQuick
import Melodeck.Components

// One child of AnimatedItemWrap: grows in and fades in (320 ms, ease in and out) when
// first shown and whenever `present` turns true; shrinks sideways and fades out when it
// turns false, then says `exitComplete` (at once when already gone, and under reduced
// motion in the same frame). Takes no input while leaving.
SizeFadeTransition {
    id: item

    property bool present: true
    signal exitComplete()

    vertical: false
    axisAlignment: -1
    value: controller.value
    reversing: controller.reversing
    enabled: present

    ClockAnimation {
        id: controller
        duration: Motion.ms(320)
        onDismissed: if (!item.present) item.exitComplete()
    }
    Component.onCompleted: if (present) controller.forward()
    onPresentChanged: present ? controller.forward() : controller.reverse()
}
