pragma Singleton
import QtQml
import Melodeck.Platform

// Durations of the design system's transitions: `duration: Motion.ms(220)` is 0 while the
// platform asks for reduced motion (the desktop's setting or the user's choice). Loading
// indicators that loop keep running: they tell that work goes on.
QtObject {
    readonly property bool reduced: AccessibilitySettings.reducedMotion
    function ms(duration) { return reduced ? 0 : duration }
}
