import QtQuick

// Six still rounded bars, the live card's sign of sound.
Row {
    id: wave

    property color accent: "#9D97FF"

    spacing: 3
    Repeater {
        model: [10, 20, 30, 18, 25, 13]
        Rectangle {
            required property var modelData
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: modelData
            radius: 1.5
            color: Qt.rgba(wave.accent.r, wave.accent.g, wave.accent.b, 0.55)
        }
    }
}
