import QtQuick
import Melodeck.PresentationCockpit
import Melodeck.Components

// A square button of the preview's transport bars.
AppIconButton {
    size: 34
    iconSize: 18
    backgroundColor: Qt.rgba(0, 0, 0, 0.45)
    borderColor: Qt.rgba(1, 1, 1, 0.12)
}
