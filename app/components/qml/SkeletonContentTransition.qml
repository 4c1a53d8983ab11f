import QtQuick
import Melodeck.Components

// Switches from a placeholder to the content (or between any two states) with a 400 ms
// cross-fade while the height follows over 300 ms.
Item {
    id: root

    property Component placeholder: null
    property Component content: null
    property bool loaded: false

    readonly property Item activeItem: loaded ? contentLoader.item : placeholderLoader.item
    implicitWidth: activeItem ? activeItem.implicitWidth : 0
    implicitHeight: activeItem ? activeItem.implicitHeight : 0
    clip: true
    Behavior on implicitHeight {
        NumberAnimation { duration: Motion.ms(300); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOut }
    }

    Loader {
        id: placeholderLoader
        width: parent.width
        sourceComponent: root.placeholder
        active: opacity > 0
        opacity: root.loaded ? 0 : 1
        Behavior on opacity {
            NumberAnimation { duration: Motion.ms(400); easing.type: Easing.BezierSpline
                easing.bezierCurve: root.loaded ? Easings.easeOut : Easings.easeIn }
        }
    }
    Loader {
        id: contentLoader
        width: parent.width
        sourceComponent: root.content
        active: root.loaded || opacity > 0
        opacity: root.loaded ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: Motion.ms(400); easing.type: Easing.BezierSpline
                easing.bezierCurve: root.loaded ? Easings.easeIn : Easings.easeOut }
        }
    }
}
