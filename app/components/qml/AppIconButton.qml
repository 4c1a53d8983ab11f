import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A square icon button with rounded corners: framed (dark with a thin border), plain
// (icon only) or filled with the accent. `active` lights its border, as while the popup
// menu it opened is showing. `toolTipText` names it for assistive technology and in a tool
// tip while the pointer rests on it.
T.Button {
    id: control

    property int iconGlyph: 0
    property Component child: null
    property var handler: null
    property var iconColor: undefined
    property var backgroundColor: undefined
    property var borderColor: undefined
    property var pressedColor: undefined
    property bool filled: false
    property bool active: false
    property bool plain: false
    property real size: 40
    property real iconSize: 18
    property real disabledOpacity: 0.3
    property string toolTipText: ""

    readonly property var colors: ControlMetrics.iconButtonColors({
        secondary: Accent.secondary, plain: control.plain, filled: control.filled,
        active: control.active, pressed: control.down, hovered: control.hovered,
        focused: control.visualFocus, backgroundColor: control.backgroundColor,
        iconColor: control.iconColor, borderColor: control.borderColor,
        pressedColor: control.pressedColor
    })

    enabled: handler !== null && handler !== undefined
    opacity: enabled ? 1 : disabledOpacity
    implicitWidth: size
    implicitHeight: size
    padding: 0
    onClicked: if (handler) handler()
    Accessible.name: toolTipText

    // On the button's own hover, which a hover handler above it would take away.
    Loader {
        active: control.toolTipText !== "" && control.hovered
        sourceComponent: AppToolTip {
            parent: control
            text: control.toolTipText
            visible: true
        }
    }

    background: Rectangle {
        radius: ControlMetrics.iconButtonRadius(control.size)
        color: control.colors.fill
        border.width: 1
        border.color: control.colors.border
        Behavior on color { ColorAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
        Behavior on border.color { ColorAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.colors.overlay
        }
    }

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            visible: control.child === null
            glyph: control.iconGlyph
            size: control.iconSize
            color: control.colors.icon
            Behavior on color { ColorAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
        }
        Loader {
            anchors.centerIn: parent
            sourceComponent: control.child
        }
    }
}
