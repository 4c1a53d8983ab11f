import QtQuick
import Melodeck.Components

// One entry of a home that comes and goes: shown, the optional leading gap and the
// content; hidden, an empty box. The change between the two (under their keys) grows or
// shrinks from the top while it fades: 320 ms on the desktop home; 400 ms on the mobile
// dashboard, whose content fades in over the end of its time and out over its last part.
// `immediate` switches at once (the home's route is not on top).
SizeFadeSwitcher {
    id: slot

    property bool shown: false
    property string visibleKey
    property string hiddenKey
    property Component content: null
    property bool leadingGap: false
    property real gapHeight: 22
    property bool mobile: false

    width: parent ? parent.width : 0
    fillWidth: true
    duration: mobile ? 400 : 320
    fadeInStart: mobile ? 0.32 : 0
    fadeOutStart: mobile ? 0.72 : 0
    fadeInCurve: mobile ? Easings.easeOutCubic : Easings.easeInOut
    fadeOutCurve: mobile ? Easings.easeInCubic : Easings.easeInOut
    contentKey: shown ? visibleKey : hiddenKey
    sourceComponent: shown ? shownView : hiddenView

    Component {
        id: shownView
        Column {
            Item { width: 1; height: slot.leadingGap ? slot.gapHeight : 0 }
            Loader { width: parent.width; sourceComponent: slot.content }
        }
    }
    Component {
        id: hiddenView
        Item { implicitHeight: 0 }
    }
}
