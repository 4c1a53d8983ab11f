import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The speaker: a tap mutes or unmutes; hovered or dragged it grows a vertical volume slider
// that sends the volume on every move and once more on release, three decimals each.
Rectangle {
    id: button

    required property PresentationInspectorState inspector
    property var status: null
    readonly property bool hasStatus: status !== null && status !== undefined
    readonly property real statusVolume: hasStatus ? status.volume : 1.0
    property bool hovered: hover.hovered
    readonly property bool expanded: hovered || volume.pressed

    objectName: "videoVolumeButton"
    width: 34
    height: expanded ? 118 : 34
    radius: 17
    color: Qt.rgba(0, 0, 0, 0.45)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)
    Behavior on height { NumberAnimation { duration: Motion.ms(190); easing.type: Easing.OutCubic } }

    HoverHandler { id: hover }

    T.Slider {
        id: volume
        objectName: "videoVolumeSlider"
        orientation: Qt.Vertical
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 24
        height: 76
        from: 0
        to: 1
        opacity: button.expanded ? 1 : 0
        visible: opacity > 0
        enabled: button.expanded
        Behavior on opacity { NumberAnimation { duration: Motion.ms(140) } }
        Binding on value {
            when: !volume.pressed
            value: Math.max(0, Math.min(1, button.statusVolume))
            restoreMode: Binding.RestoreNone
        }
        onMoved: if (pressed) button.inspector.setVideoVolume(value)
        onPressedChanged: if (!pressed) button.inspector.setVideoVolume(value)
        background: Rectangle {
            x: (volume.width - 2) / 2
            width: 2
            height: volume.height
            radius: 1
            color: PresentationSliderTheme.inactiveTrack
            Rectangle {
                anchors.bottom: parent.bottom
                width: 2
                height: parent.height * volume.position
                radius: 1
                color: PresentationSliderTheme.activeTrack
            }
        }
        handle: Rectangle {
            x: (volume.width - 10) / 2
            y: volume.visualPosition * (volume.height - 10)
            width: 10
            height: 10
            radius: 5
            color: "white"
        }
    }

    AppIconButton {
        objectName: "videoMute"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        plain: true
        size: 34
        iconSize: 18
        iconColor: Qt.rgba(1, 1, 1, 0.92)
        readonly property string kind: PreviewTransportMath.speakerIcon(button.hasStatus && button.status.muted,
                                                                        button.statusVolume)
        iconGlyph: kind === "muted" ? InspectorGlyphs.speakerMuted
                 : kind === "low" ? InspectorGlyphs.speakerLow : InspectorGlyphs.speakerLoud
        handler: () => button.inspector.toggleVideoMute()
    }
}
