import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A toolbar key: an icon, a check mark for "✓", or the label as chord text.
Rectangle {
    id: button

    property string label
    property int iconGlyph: 0
    property var handler: null
    property real preferredWidth: 44
    property real preferredHeight: 44
    readonly property bool desktop: Window.width > 1024

    implicitWidth: desktop ? 34 : preferredWidth
    implicitHeight: desktop ? 32 : preferredHeight
    radius: 10
    color: tap.pressed ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.05)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)
    Accessible.role: Accessible.Button
    Accessible.name: label

    AppIcon {
        anchors.centerIn: parent
        visible: button.iconGlyph !== 0 || button.label === "✓"
        glyph: button.iconGlyph !== 0 ? button.iconGlyph : Icons.check
        size: button.desktop ? 17 : 20
        color: AppTheme.textPrimary
    }
    ChordText {
        anchors.centerIn: parent
        visible: button.iconGlyph === 0 && button.label !== "✓"
        chord: button.label
        fontSize: button.desktop ? 13 : 16
    }
    TapHandler {
        id: tap
        onTapped: if (button.handler) button.handler()
    }
}
