import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A language's flag: 26 × 18 with corners of 3 and a faint white border, centred in a box
// 28 wide; decoration only.
Item {
    property string countryCode

    width: 28
    height: 18
    Accessible.ignored: true

    SoftShadow {
        anchors.fill: flag
        radius: 3
        offsetY: 1
        blur: 4
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    LanguageFlag {
        id: flag
        anchors.centerIn: parent
        width: 26
        height: 18
        countryCode: parent.countryCode
    }
    Rectangle {
        anchors.fill: flag
        radius: 3
        color: "transparent"
        border.width: 0.7
        border.color: Qt.rgba(1, 1, 1, 0.18)
    }
}
