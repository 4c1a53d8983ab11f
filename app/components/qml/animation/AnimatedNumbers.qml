import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A whole number whose digits roll like a counter's wheels when it changes. Modes: 0 value
// roll, 1 shortest digit path, 2 longest, 3 directional (up when growing); speeds 0 slow,
// 1 normal, 2 fast.
Item {
    id: numbers

    property real value: 0
    property textStyle textStyle: AppTextStyles.bodyMedium
    property color color: AppTheme.textPrimary
    property int minDuration: 840
    property int durationPerStep: 8
    property int maxDuration: 1200
    property bool animateFromZero: false
    property int minDigits: 1
    property bool trimLeadingZeros: true
    property bool useGrouping: false
    property string groupingSeparator: ","
    property int speed: 1
    property int mode: 3
    // Where the digits sit in a wider box: Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    property int alignment: Qt.AlignLeft
    // The easing of the roll, as a Bézier curve for Easing.BezierSpline.
    property var curve: Easings.easeInOutCubic

    property real fromValue: 0
    property real toValue: 0
    property real progress: 1
    property bool ready: false
    readonly property bool atRest: !roll.running
    readonly property real currentValue: fromValue + (toValue - fromValue) * progress
    readonly property var slots: NumberMetrics.frameSlots(mode, minDigits, trimLeadingZeros,
                                                          fromValue, toValue, progress, atRest)

    implicitWidth: row.implicitWidth
    implicitHeight: digitSize.height

    function durationFor(from, to) {
        return NumberMetrics.durationForChange(from, to, mode, speed, minDuration, durationPerStep,
                                               maxDuration, minDigits, trimLeadingZeros)
    }
    Component.onCompleted: {
        toValue = value
        fromValue = animateFromZero ? 0 : value
        ready = true
        if (fromValue !== toValue) {
            progress = 0
            roll.duration = Motion.ms(durationFor(fromValue, toValue))
            roll.start()
        }
    }
    onValueChanged: {
        if (!ready || value === toValue)
            return
        const shown = mode === 0 ? currentValue : Math.round(currentValue)
        roll.stop()
        fromValue = shown
        toValue = value
        progress = 0
        roll.duration = Motion.ms(durationFor(fromValue, toValue))
        roll.start()
    }

    NumberAnimation {
        id: roll
        target: numbers
        property: "progress"
        from: 0
        to: 1
        easing.type: Easing.BezierSpline
        easing.bezierCurve: numbers.curve
    }
    TextMetrics { id: digitSize; font: numbers.textStyle.font; text: "0" }

    Row {
        id: row
        x: numbers.alignment & Qt.AlignRight ? numbers.width - width
           : numbers.alignment & Qt.AlignHCenter ? (numbers.width - width) / 2 : 0
        // The sign slot: the minus cross-fades in and out over 140 ms as the value crosses 0.
        Item {
            visible: numbers.currentValue < 0 || numbers.toValue < 0 || numbers.fromValue < 0
            width: minus.implicitWidth
            height: minus.implicitHeight
            AppText {
                id: minus
                text: "-"
                opacity: numbers.currentValue < 0 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: Motion.ms(140) } }
                textStyle: numbers.textStyle
                color: numbers.color
            }
        }
        Repeater {
            model: numbers.slots
            Row {
                required property var modelData
                Item {
                    width: modelData.occupiesWidth ? digitSize.advanceWidth * modelData.widthFactor : 0
                    height: digitSize.height
                    clip: true
                    AppText {
                        visible: modelData.showCurrent
                        width: digitSize.advanceWidth
                        x: (parent.width - width) / 2
                        y: modelData.currentOffset * digitSize.height
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.digit
                        textStyle: numbers.textStyle
                        color: numbers.color
                    }
                    AppText {
                        visible: modelData.showNext
                        width: digitSize.advanceWidth
                        x: (parent.width - width) / 2
                        y: modelData.nextOffset * digitSize.height
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.nextDigit
                        textStyle: numbers.textStyle
                        color: numbers.color
                    }
                }
                Item {
                    readonly property bool separated: numbers.useGrouping && modelData.power >= 1
                                                      && modelData.power % 3 === 0
                    visible: separated
                    width: separated ? separator.implicitWidth * modelData.separatorVisibility : 0
                    height: digitSize.height
                    clip: true
                    opacity: modelData.separatorVisibility
                    AppText {
                        id: separator
                        text: numbers.groupingSeparator
                        textStyle: numbers.textStyle
                        color: numbers.color
                    }
                }
            }
        }
    }
}
