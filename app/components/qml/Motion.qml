pragma Singleton
import QtQml
import Melodeck.Platform

// The motion rules. `duration: Motion.ms(220)` is 0 while the platform asks for reduced motion
// (the desktop's setting or the user's choice). A loop that runs while nothing changes (the
// live dot's breath, a shimmer, a pulse) holds still under `steadyLoops`, where the processor
// draws every frame of the whole window; transitions that end keep their motion there.
// Loading indicators that loop keep running under both: they tell that work goes on.
QtObject {
    readonly property bool reduced: AccessibilitySettings.reducedMotion
    readonly property bool steadyLoops: Rendering.steadyLoops
    // The live dot breathes unless either holds it still.
    readonly property bool breathes: !reduced && !steadyLoops
    function ms(duration) { return reduced ? 0 : duration }
}
