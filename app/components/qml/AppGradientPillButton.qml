import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization

// A small accent pill that dips while its asynchronous action runs and bounces back
// after it; a second tap meanwhile does nothing.
T.Button {
    id: control

    property string label
    property var handler: null
    horizontalPadding: 20
    verticalPadding: 10
    property real fontSize: 14
    property real letterSpacing: 0
    property bool uppercase: false
    signal failed(string error)

    readonly property color contrast: Accent.contrast
    GradientPillPress {
        id: press
        onFailed: error => control.failed(error)
    }

    enabled: handler !== null && handler !== undefined && !press.busy
    scale: press.scale
    opacity: press.busy ? 0.7 : 1
    Behavior on scale { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
    Behavior on opacity { NumberAnimation { duration: Motion.ms(120) } }
    implicitWidth: text.implicitWidth + leftPadding + rightPadding
    implicitHeight: text.implicitHeight + topPadding + bottomPadding
    onClicked: press.tap(handler)

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: AppTheme.withOpacity(Accent.primary, 0.3)
            radius: height / 2
            offsetY: 4
            blur: 12
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Accent.primary }
                GradientStop { position: 1; color: Accent.secondary }
            }
            border.width: 1.2
            border.color: Qt.rgba(1, 1, 1, 0.15)
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.down ? ControlMetrics.pressHighlight(Accent.primary, control.contrast)
                                : AppTheme.overlayColor(false, control.hovered, control.visualFocus)
        }
    }

    contentItem: AppText {
        id: text
        text: control.uppercase ? Tr.upper(control.label) : control.label
        textStyle: AppTextStyles.with(AppTextStyles.compactButton,
                                      { size: control.fontSize, letterSpacing: control.letterSpacing })
        color: control.contrast
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
