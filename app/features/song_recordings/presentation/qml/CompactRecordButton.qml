import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// The round record/stop button of the compact recorder: red with an action, dimmed without;
// the stop glyph while a take is being made.
T.AbstractButton {
    id: button

    property bool isActive: false
    property var tapHandler: null
    property real size: 54

    implicitWidth: size
    implicitHeight: size
    enabled: tapHandler !== null
    onClicked: if (tapHandler) tapHandler()

    background: Rectangle {
        radius: width / 2
        color: button.enabled ? "#FF5555" : Qt.rgba(1, 1, 1, 0.12)
        border.width: 1.2
        border.color: button.isActive ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
        Behavior on color { ColorAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
    }
    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            glyph: button.isActive ? RecordingGlyphs.stop : RecordingGlyphs.record
            size: button.size * 0.57
            color: button.enabled ? "white" : Qt.rgba(1, 1, 1, 0.38)
        }
    }
}
