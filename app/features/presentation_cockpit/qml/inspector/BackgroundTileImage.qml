import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// A background picture covering its tile, from the presentation's media cache as the output
// shows it; a spinner while it downloads, the image placeholder when it does not load.
Item {
    id: tile

    property string url
    readonly property alias status: picture.status

    PresentationMediaImage {
        id: picture
        objectName: "backgroundTilePicture"
        anchors.fill: parent
        url: tile.url
    }
    AppWaveformLoader {
        anchors.centerIn: parent
        visible: picture.status === "loading"
        size: 22
    }
    AppIcon {
        objectName: "backgroundTilePlaceholder"
        anchors.centerIn: parent
        visible: picture.status === "failed" || picture.status === "empty"
        glyph: InspectorGlyphs.image
        size: 22
        color: "#8585A5"
    }
}
