import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// The round play/pause button: the loading ring while loading (taps ignored), disabled without
// a handler. Coming back from its disabled colours it pops once (220 ms).
T.AbstractButton {
    id: button

    property int iconGlyph: RecordingGlyphs.play
    property color color: Accent.secondary
    property var tapHandler: null
    property bool isLoading: false
    property bool keepsEnabledLook: false
    property real size: 54

    readonly property bool isDisabled: !tapHandler || isLoading
    readonly property var colors: RecordingControls.buttonColors(color, isDisabled, keepsEnabledLook)
    readonly property bool usesDisabledColors: colors.usesDisabledColors
    readonly property alias pop: pop

    implicitWidth: size
    implicitHeight: size
    enabled: !isDisabled
    scale: RecordingControls.popScale(pop.value)
    onClicked: if (!isDisabled && tapHandler) tapHandler()
    onUsesDisabledColorsChanged: {
        if (!usesDisabledColors) {
            pop.value = 0
            pop.forward()
        }
    }

    ClockAnimation {
        id: pop
        duration: Motion.ms(220)
        value: 1
    }

    background: Rectangle {
        radius: width / 2
        color: button.colors.fill
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
        Behavior on color { ColorAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }
    }
    contentItem: Item {
        CompactLoadingRing {
            visible: button.isLoading
            anchors.centerIn: parent
            width: button.size * 0.46
            height: width
            color: button.colors.foreground
        }
        AppIcon {
            visible: !button.isLoading
            anchors.centerIn: parent
            glyph: button.iconGlyph
            size: button.size * 0.56
            color: button.colors.foreground
        }
    }
}
