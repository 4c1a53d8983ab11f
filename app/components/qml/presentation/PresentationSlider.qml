import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A slider with its value label beside it. While dragged it shows its own position and
// hands the latest value to `changeHandler` at most once per `commitInterval` ms (the first
// an interval after the first change) and once at the end of the drag; otherwise it shows
// `value`, clamped to the range; values that come back during a drag are ignored.
// `divisions` > 0 snaps to that many steps. A double tap on the label runs
// `labelDoubleTapHandler` (the reset) after dropping what waits. `presentationLook` gives
// the inspector's look: the accent's secondary colour on a track of the whole width.
Item {
    id: root

    property real value: 0
    property real from: 0
    property real to: 1
    property int divisions: 0
    property int commitInterval: 33
    // function(value) → the label text; no label when absent.
    property var valueLabel: null
    property real labelWidth: 42
    property var labelDoubleTapHandler: null
    property var changeHandler: null
    property bool presentationLook: false
    property color activeColor: presentationLook ? PresentationSliderTheme.activeTrack : Accent.primary
    property real trackHeight: 2
    property bool showsThumb: true
    property real thumbRadius: 10
    readonly property alias pressed: slider.pressed
    readonly property alias shownValue: slider.value

    implicitWidth: 240
    implicitHeight: 36
    opacity: changeHandler ? 1 : 0.4

    SliderCommitThrottle {
        id: throttle
        interval: root.commitInterval
        onCommitted: value => { if (root.changeHandler) root.changeHandler(value) }
    }

    T.Slider {
        id: slider
        objectName: "presentationSliderTrack"
        anchors.left: parent.left
        anchors.right: valueText.visible ? valueText.left : parent.right
        anchors.rightMargin: valueText.visible ? 10 : 0
        height: parent.height
        enabled: root.changeHandler !== null && root.changeHandler !== undefined
        from: root.from
        to: root.to
        stepSize: root.divisions > 0 ? (root.to - root.from) / root.divisions : 0
        snapMode: root.divisions > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap
        // The thumb's centre stops 10 px inside each end.
        leftPadding: 10
        rightPadding: 10
        // The value the pointer left, kept apart from `value`, which the binding below may
        // reset first when the press ends.
        property real draggedValue: 0
        onMoved: {
            draggedValue = value
            throttle.push(value)
        }
        onPressedChanged: {
            if (pressed)
                draggedValue = value
            else
                throttle.finish(draggedValue)
        }

        Binding on value {
            when: !slider.pressed
            value: root.value
            restoreMode: Binding.RestoreNone
        }

        background: Item {
            id: trackBox
            readonly property rect track: root.presentationLook
                ? SliderGeometry.presentationTrackRect(slider.width, slider.height, root.trackHeight)
                : SliderGeometry.trackRect(slider.width, slider.height, root.trackHeight)
            Rectangle {
                x: trackBox.track.x
                y: trackBox.track.y
                width: trackBox.track.width
                height: trackBox.track.height
                radius: height / 2
                color: Qt.rgba(root.activeColor.r, root.activeColor.g, root.activeColor.b, 0.2)
            }
            Rectangle {
                x: trackBox.track.x
                y: trackBox.track.y
                width: trackBox.track.width * slider.visualPosition
                height: trackBox.track.height
                radius: height / 2
                color: root.activeColor
            }
            Repeater {
                model: root.divisions > 0 ? root.divisions + 1 : 0
                delegate: Rectangle {
                    required property int index
                    readonly property real share: index / root.divisions
                    width: 4
                    height: 4
                    radius: 2
                    x: trackBox.track.x + trackBox.track.width * share - 2
                    y: trackBox.track.y + trackBox.track.height / 2 - 2
                    color: share <= slider.visualPosition ? Qt.rgba(1, 1, 1, 0.76)
                                                          : Qt.rgba(1, 1, 1, 0.36)
                }
            }
        }

        handle: Item {
            visible: root.showsThumb
            x: slider.leftPadding + slider.visualPosition * slider.availableWidth - width / 2
            y: (slider.height - height) / 2
            width: 36
            height: 36
            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: 18
                color: Qt.rgba(1, 1, 1, 0.12)
                visible: slider.pressed
            }
            Rectangle {
                anchors.centerIn: parent
                width: 2 * root.thumbRadius
                height: width
                radius: root.thumbRadius
                color: "white"
            }
        }
    }

    AppText {
        id: valueText
        objectName: "presentationSliderLabel"
        visible: root.valueLabel !== null && root.valueLabel !== undefined
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.labelWidth
        horizontalAlignment: Text.AlignRight
        textStyle: PresentationStyles.presentationOptionTitleStyle
        text: visible ? root.valueLabel(slider.value) : ""
        TapHandler {
            enabled: root.labelDoubleTapHandler !== null && root.labelDoubleTapHandler !== undefined
            onDoubleTapped: {
                throttle.cancel()
                root.labelDoubleTapHandler()
            }
        }
    }
}
