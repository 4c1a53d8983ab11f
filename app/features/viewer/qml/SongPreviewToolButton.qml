import QtQuick
import Melodeck.Components
import Melodeck.Viewer

// One tool of the toolbar: a framed icon button in a box 44 high, 56 wide on a phone and
// 64 elsewhere; drawn at 30 % without an action, highlighted while its tool is open.
Item {
    id: tool
    property int iconGlyph: 0
    property bool active: false
    property var handler: null
    property string label
    readonly property Item button: iconButton

    width: SwipeRules.toolButtonWidth(Window.width)
    height: 44
    Accessible.role: Accessible.Button
    Accessible.name: label

    AppIconButton {
        id: iconButton
        anchors.centerIn: parent
        size: 44
        iconSize: 18
        iconGlyph: tool.iconGlyph
        active: tool.active
        enabled: tool.handler !== null
        handler: tool.handler
    }
}
