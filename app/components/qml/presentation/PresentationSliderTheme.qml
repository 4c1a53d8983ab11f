pragma Singleton
import QtQuick
import Melodeck.Theme

// The look of the presentation inspector's sliders, for controls that draw their own:
// a 2 px track of the whole width in the accent's secondary colour (20 % where it is not
// filled), round ticks, a white thumb of radius 10 and a white overlay of radius 18.
QtObject {
    readonly property real trackHeight: 2
    readonly property color activeTrack: Accent.secondary
    readonly property color inactiveTrack: Qt.rgba(Accent.secondary.r, Accent.secondary.g,
                                                   Accent.secondary.b, 0.2)
    readonly property real tickRadius: 2
    readonly property color activeTick: Qt.rgba(1, 1, 1, 0.76)
    readonly property color inactiveTick: Qt.rgba(1, 1, 1, 0.36)
    readonly property real thumbRadius: 10
    readonly property color overlay: Qt.rgba(1, 1, 1, 0.12)
    readonly property real overlayRadius: 18
}
