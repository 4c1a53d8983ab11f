import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.PresentationCockpit

// A background picture covering its tile; the image placeholder when it does not load.
ApiImage {
    fillMode: Image.PreserveAspectCrop
    placeholder: Component {
        Item {
            AppIcon { anchors.centerIn: parent; glyph: InspectorGlyphs.image; size: 22; color: "#8585A5" }
        }
    }
}
