import QtQuick
import QtQuick.Window

// The presentation output window until the presentation engine lands: black, as
// an idle output should be.
Window {
    required property int windowId
    title: "Melodeck"
    width: 1280
    height: 720
    visible: true
    color: "#000000"
}
