import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// The microphone choice of the compact recorder: red while the chosen input is missing.
T.AbstractButton {
    id: button

    property bool isSourceAvailable: true
    property var tapHandler: null

    implicitWidth: 48
    implicitHeight: 40
    enabled: tapHandler !== null
    onClicked: if (tapHandler) tapHandler()

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, button.enabled ? 0.055 : 0.12)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, !button.enabled ? 0.10 : button.isSourceAvailable ? 0.08 : 0.16)
    }
    contentItem: Row {
        leftPadding: 4
        anchors.centerIn: parent
        readonly property color tint: !button.enabled ? Qt.rgba(1, 1, 1, 0.38)
                                      : button.isSourceAvailable ? Qt.rgba(1, 1, 1, 0.72) : "#FF5555"
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: RecordingGlyphs.microphone
            size: 18
            color: parent.tint
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: RecordingGlyphs.caretDown
            size: 16
            color: parent.tint
        }
    }
}
