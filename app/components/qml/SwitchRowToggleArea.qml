import QtQuick
import Melodeck.Components

// Makes a switch row toggle from its label as from its switch: a click anywhere on the row
// does what a click on `control` does. Declared before the switch, so the switch stays on top
// and takes its own clicks; a disabled switch leaves the row inert too.
MouseArea {
    required property AppSwitch control

    anchors.fill: parent
    enabled: control.enabled
    onClicked: control.toggleHandler(!control.value)
}
