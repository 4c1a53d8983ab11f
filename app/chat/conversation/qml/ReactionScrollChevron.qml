import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// A reaction row's edge hint: a narrow strip fading from the bubble's colour at the edge to
// clear inwards, with a caret pointing out. It fades in and out and takes no input.
Item {
    id: chevron
    property bool pointsBack: false
    property bool shown: false
    property color color: "#242430"

    width: 22
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: Motion.ms(150) } }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: chevron.pointsBack ? chevron.color : AppTheme.withOpacity(chevron.color, 0) }
            GradientStop { position: 1; color: chevron.pointsBack ? AppTheme.withOpacity(chevron.color, 0) : chevron.color }
        }
    }
    AppIcon {
        anchors.verticalCenter: parent.verticalCenter
        x: chevron.pointsBack ? 0 : parent.width - width
        glyph: chevron.pointsBack ? ChatGlyphs.caretLeft : ChatGlyphs.caretRight
        size: 14
        color: "#F0F0FF"
    }
}
