import QtQuick
import Melodeck.PresentationCockpit

// A background picture covering its tile, from the presentation's media cache as the output
// shows it; a spinner while it downloads, the image placeholder when it does not load.
PresentationMediaImageView {
    fallbackSize: 22
}
