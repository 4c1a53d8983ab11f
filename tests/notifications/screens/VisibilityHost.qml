import QtQuick
import Melodeck.Components

// The attention block's visibility wrapper around an 80 px block.
Rectangle {
    property bool revealed: true

    color: "#12121A"
    HomeAttentionVisibility {
        width: parent.width
        revealed: parent.revealed
        content: Component {
            Rectangle { objectName: "visibilityContent"; width: 400; height: 80; color: "#9D97FF" }
        }
    }
}
