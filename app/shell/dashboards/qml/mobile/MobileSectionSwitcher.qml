import QtQuick
import Melodeck.Components

// A section's content under its key: a new key cross-fades (400 ms) while the height
// follows (300 ms), from the top; the same key rebuilt does not animate.
SizeFadeSwitcher {
    width: parent ? parent.width : 0
    fillWidth: true
    duration: 400
    sizeDuration: 300
    fadeInCurve: Easings.easeIn
    fadeOutCurve: Easings.easeOut
}
