import QtQuick
import Melodeck.Components

// Cross-fades from the shown panel to the one of a new `key` (in: ease-out cubic, out:
// ease-in cubic), both stacked from the top left; the leaving one takes no input and goes
// when the fade ends. On the screen's clock, at once under reduced motion.
//   InspectorPanelSwitcher { key: tab; components: ({ text: textPanel }); duration: 220 }
Item {
    id: switcher

    property string key
    // key → Component
    property var components: ({})
    property int duration: 220
    readonly property Item currentItem: current.item
    readonly property alias fade: fade

    property bool firstIsCurrent: true
    readonly property Loader current: firstIsCurrent ? first : second
    readonly property Loader leaving: firstIsCurrent ? second : first
    property string shownKey

    implicitHeight: current.item ? current.item.implicitHeight : 0

    ClockAnimation {
        id: fade
        duration: Motion.ms(switcher.duration)
        value: 1
        onCompleted: switcher.leaving.sourceComponent = null
    }

    Loader {
        id: first
        objectName: "inspectorPanelSlotA"
        width: switcher.width
        enabled: switcher.firstIsCurrent
        opacity: switcher.firstIsCurrent ? NumberMetrics.curve("easeOutCubic", fade.value)
                                         : NumberMetrics.curve("easeInCubic", 1 - fade.value)
    }
    Loader {
        id: second
        objectName: "inspectorPanelSlotB"
        width: switcher.width
        enabled: !switcher.firstIsCurrent
        opacity: switcher.firstIsCurrent ? NumberMetrics.curve("easeInCubic", 1 - fade.value)
                                         : NumberMetrics.curve("easeOutCubic", fade.value)
    }

    function show() {
        if (key === shownKey && current.sourceComponent)
            return
        const component = components[key] || null
        const initial = !current.sourceComponent
        shownKey = key
        if (initial) {
            current.sourceComponent = component
            fade.value = 1
            return
        }
        // A panel still leaving from an earlier change goes at once.
        leaving.sourceComponent = null
        leaving.sourceComponent = component
        firstIsCurrent = !firstIsCurrent
        fade.value = 0
        fade.forward()
    }
    // Keys that change together (the background's mode and image source) settle first.
    onKeyChanged: Qt.callLater(show)
    Component.onCompleted: show()
}
