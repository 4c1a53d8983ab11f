import QtQuick
import Melodeck.Components
import Melodeck.Theme

// A label whose text change slides the new text up into place while the old one fades
// down and out (220 ms), clipped to the label.
Item {
    id: root
    property string text
    property textStyle textStyle: AppTextStyles.button
    property color color: "white"
    property bool animate: true

    implicitWidth: Math.max(current.implicitWidth, animate ? previous.implicitWidth * previous.opacity : 0)
    implicitHeight: current.implicitHeight
    clip: animate

    AppText {
        id: previous
        textStyle: root.textStyle
        color: root.color
        opacity: 0
        anchors.horizontalCenter: parent.horizontalCenter
    }
    AppText {
        id: current
        text: root.shownText
        textStyle: root.textStyle
        color: root.color
        anchors.horizontalCenter: parent.horizontalCenter
    }

    property string shownText
    Component.onCompleted: shownText = text
    onTextChanged: {
        if (animate && shownText.length > 0) {
            previous.text = shownText
            swap.restart()
        }
        shownText = text
    }
    ParallelAnimation {
        id: swap
        NumberAnimation { target: current; property: "opacity"; from: 0; to: 1; duration: Motion.ms(220)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }
        NumberAnimation { target: current; property: "y"; from: current.height * 0.35; to: 0; duration: Motion.ms(220)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }
        NumberAnimation { target: previous; property: "opacity"; from: 1; to: 0; duration: Motion.ms(220)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInCubic }
        NumberAnimation { target: previous; property: "y"; from: 0; to: previous.height * 0.35; duration: Motion.ms(220)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInCubic }
    }
}
