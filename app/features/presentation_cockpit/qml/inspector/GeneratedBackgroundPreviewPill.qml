import QtQuick
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The generated gradient as a pill, marked while the background is generated.
Rectangle {
    id: pill

    property var colors: []
    property bool active: false
    property var tapHandler: null

    objectName: "generatedBackgroundPill"
    height: 34
    radius: height / 2
    color: colors.length >= 2 ? "transparent" : Qt.rgba(1, 1, 1, 0.055)
    gradient: colors.length >= 2 ? fill : null
    border.width: active ? 2.2 : 1
    border.color: active ? "white" : Qt.rgba(1, 1, 1, 0.09)
    Behavior on border.width { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }

    Gradient {
        id: fill
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: pill.colors.length > 0 ? pill.colors[0] : "black" }
        GradientStop { position: 0.5; color: pill.colors.length > 2 ? pill.colors[Math.floor(pill.colors.length / 2)] : (pill.colors.length > 1 ? pill.colors[1] : "black") }
        GradientStop { position: 1; color: pill.colors.length > 1 ? pill.colors[pill.colors.length - 1] : "black" }
    }
    Rectangle {
        visible: pill.active
        width: 20
        height: 20
        radius: 10
        anchors.right: parent.right
        anchors.rightMargin: 7
        anchors.verticalCenter: parent.verticalCenter
        color: Qt.rgba(1, 1, 1, 0.92)
        AppIcon { anchors.centerIn: parent; glyph: InspectorGlyphs.check; size: 14; color: "black" }
    }
    TapHandler { onTapped: if (pill.tapHandler) pill.tapHandler() }
}
