import QtQuick
import Melodeck.Components
import Melodeck.Conversation

// Twelve copies of a reaction's emoji thrown up from a pill and falling back over 1200 ms of
// the screen's clock; the same seed throws the same burst. It takes no pointer input and
// removes itself when done, also when its pill has gone.
Item {
    id: burst
    property string emoji
    property int seed: 1
    readonly property real t: controller.value

    objectName: "emoji-reaction-burst"
    width: 220
    height: 200
    z: 1000
    enabled: false
    opacity: ReactionCatalogue.burstOpacity(t)

    ClockAnimation {
        id: controller
        duration: 1200
        onCompleted: burst.destroy()
    }
    Component.onCompleted: controller.forward()

    Repeater {
        model: 12
        Text {
            required property int index
            readonly property var particle: ReactionCatalogue.burstParticle(burst.seed, index, burst.t)
            x: particle.x
            y: particle.y
            visible: particle.visible
            text: burst.emoji
            textFormat: Text.PlainText
            font.pixelSize: Math.max(1, Math.round(particle.fontSize))
            font.family: ChatGlyphs.emojiFamily
        }
    }
}
