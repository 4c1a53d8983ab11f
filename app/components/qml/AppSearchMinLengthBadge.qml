import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// Tells how many more characters a search needs; grows in and shrinks away (180 ms).
Item {
    id: root

    property bool shown: false
    property int remaining: 0

    property real reveal: shown ? 1 : 0
    Behavior on reveal {
        NumberAnimation {
            duration: Motion.ms(180)
            easing.type: Easing.BezierSpline
            easing.bezierCurve: root.shown ? Easings.easeOutCubic : Easings.easeInCubic
        }
    }
    readonly property real fullWidth: badge.implicitWidth + 4

    implicitWidth: fullWidth * reveal
    implicitHeight: badge.implicitHeight
    clip: true
    objectName: shown ? "search-min-length-badge" : "search-min-length-empty"

    Rectangle {
        id: badge
        opacity: root.reveal
        implicitWidth: hint.implicitWidth + 16
        implicitHeight: hint.implicitHeight + 10
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.42)
        AppText {
            id: hint
            anchors.centerIn: parent
            text: Tr.plural("songs.search_min_length_hint", root.remaining)
            textStyle: AppTextStyles.labelSmall
            color: Qt.rgba(1, 1, 1, 0.42)
        }
    }
}
