import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A wheel's step arrow: a tap steps once; holding it steps at once and then every 100 ms
// until released or until the step is no longer allowed.
Item {
    id: button

    property int iconGlyph: 0
    property bool stepEnabled: true
    property var pressHandler: null
    property bool pressed: false

    width: 48
    height: 34

    function stopRepeating() {
        repeat.stop()
        pressed = false
    }
    onStepEnabledChanged: if (!stepEnabled) stopRepeating()

    Rectangle {
        anchors.fill: parent
        radius: 17
        color: !button.stepEnabled ? "transparent"
               : button.pressed ? Qt.rgba(1, 1, 1, 0.13)
               : area.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        Behavior on color { ColorAnimation { duration: Motion.ms(120) } }
    }
    AppIcon {
        anchors.centerIn: parent
        glyph: button.iconGlyph
        size: 28
        color: button.stepEnabled ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(1, 1, 1, 0.2)
        Behavior on color { ColorAnimation { duration: Motion.ms(120) } }
    }
    Timer {
        id: repeat
        interval: 100
        repeat: true
        onTriggered: {
            if (!button.stepEnabled)
                button.stopRepeating()
            else if (button.pressHandler)
                button.pressHandler()
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.stepEnabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: button.pressed = true
        onReleased: button.stopRepeating()
        onCanceled: button.stopRepeating()
        onClicked: if (button.pressHandler) button.pressHandler()
        onPressAndHold: {
            button.pressed = true
            if (button.pressHandler)
                button.pressHandler()
            repeat.restart()
        }
    }
}
