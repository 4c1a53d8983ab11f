import QtQuick
import Melodeck.Components

// Cross-fades from one view to the next (a new `sourceComponent`, or a new `contentKey`
// for the same one) while the box follows the new view's size. The fades may run over the
// end of their time only (from `fadeInStart` and `fadeOutStart`, fractions of it); with
// `fillWidth` the views take the switcher's width and only the height follows them;
// `immediate` switches at once.
Item {
    id: switcher

    property Component sourceComponent: null
    property var contentKey: undefined
    property int duration: 250
    property int reverseDuration: duration
    property int sizeDuration: duration
    property var sizeCurve: Easings.easeInOut
    property var fadeInCurve: Easings.easeInOut
    property var fadeOutCurve: Easings.easeInOut
    property real fadeInStart: 0
    property real fadeOutStart: 0
    property bool fillWidth: false
    property bool immediate: false
    property Item current: null

    readonly property int sizeTime: immediate ? 0 : Motion.ms(sizeDuration)

    implicitWidth: current ? current.implicitWidth || current.width : 0
    implicitHeight: current ? current.implicitHeight || current.height : 0
    width: implicitWidth
    height: implicitHeight
    clip: true
    Behavior on width {
        enabled: !switcher.fillWidth
        NumberAnimation { duration: switcher.sizeTime; easing.type: Easing.BezierSpline; easing.bezierCurve: switcher.sizeCurve }
    }
    Behavior on height {
        NumberAnimation { duration: switcher.sizeTime; easing.type: Easing.BezierSpline; easing.bezierCurve: switcher.sizeCurve }
    }

    function create(opacity) {
        if (!sourceComponent)
            return null
        const properties = { opacity: opacity }
        if (fillWidth)
            properties.width = Qt.binding(() => switcher.width)
        return sourceComponent.createObject(switcher, properties)
    }
    // A new component and a new key in one turn switch once.
    function requestReplace() {
        if (completed)
            coalesce.restart()
    }
    function replace() {
        const previous = current
        const fading = !immediate && Motion.ms(duration) > 0
        current = create(fading ? 0 : 1)
        if (current && fading)
            fade.createObject(switcher, { target: current, targetOpacity: 1, span: Motion.ms(duration),
                                          delayFraction: fadeInStart, curve: fadeInCurve }).start()
        if (!previous)
            return
        if (fading && Motion.ms(reverseDuration) > 0)
            fade.createObject(switcher, { target: previous, targetOpacity: 0, span: Motion.ms(reverseDuration),
                                          delayFraction: fadeOutStart, curve: fadeOutCurve, discard: true }).start()
        else
            previous.destroy()
    }
    property bool completed: false
    onSourceComponentChanged: requestReplace()
    onContentKeyChanged: requestReplace()
    Component.onCompleted: {
        completed = true
        if (!current)
            current = create(1)
    }

    Timer {
        id: coalesce
        interval: 0
        onTriggered: switcher.replace()
    }
    Component {
        id: fade
        SequentialAnimation {
            id: animation
            property Item target
            property real targetOpacity
            property int span
            property real delayFraction
            property var curve
            property bool discard: false
            PauseAnimation { duration: animation.span * animation.delayFraction }
            NumberAnimation {
                target: animation.target
                property: "opacity"
                to: animation.targetOpacity
                duration: animation.span * (1 - animation.delayFraction)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: animation.curve
            }
            onFinished: {
                if (discard && target)
                    target.destroy()
                destroy()
            }
        }
    }
}
