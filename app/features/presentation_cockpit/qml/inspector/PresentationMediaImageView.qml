import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// A public media picture covering its box, from the presentation's media cache as the output
// shows it: a spinner while it downloads, the fallback icon when it does not load, and a tap
// on that icon tries again.
Item {
    id: view

    property string url
    property int fallbackGlyph: InspectorGlyphs.image
    property real fallbackSize: 32
    readonly property alias status: picture.status
    readonly property alias hasImage: picture.hasImage

    PresentationMediaImage {
        id: picture
        objectName: "mediaImagePicture"
        anchors.fill: parent
        url: view.url
    }
    AppWaveformLoader {
        anchors.centerIn: parent
        visible: picture.status === "loading"
        size: 22
    }
    AppIcon {
        objectName: "mediaImageFallback"
        anchors.centerIn: parent
        visible: picture.status === "failed" || picture.status === "empty"
        glyph: view.fallbackGlyph
        size: view.fallbackSize
        color: "#8585A5"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            enabled: picture.status === "failed"
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: picture.reload()
        }
    }
}
