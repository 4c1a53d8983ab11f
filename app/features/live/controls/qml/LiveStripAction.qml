import QtQuick
import Melodeck.Live

// One action of the leader's strip: it shows at once, but one whose condition lapses while
// the strip is busy stays (ignoring input) until the strip is idle again.
LiveStripIconButton {
    id: action
    property var live
    property bool shown: false
    readonly property bool busy: live ? live.isBusy : false
    property bool held: false

    visible: held
    disabled: busy || !shown
    function settle() { held = live ? live.stripActionVisible(shown, busy, held) : shown }
    onShownChanged: settle()
    onBusyChanged: settle()
    Component.onCompleted: held = shown
}
