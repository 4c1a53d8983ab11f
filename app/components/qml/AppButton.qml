import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// The main call to action: a pill on the accent gradient (red when destructive).
// Without an `action` it is disabled; while loading it ignores taps.
T.Button {
    id: control

    property string label
    property int iconGlyph: 0
    property var handler: null
    property bool isFullWidth: false
    property bool isLoading: false
    property bool keepContentWhileLoading: false
    property var color: undefined
    property var textColor: undefined
    property var iconColor: undefined
    property bool isDestructive: false
    property bool isSubtle: false
    property bool keepEnabledLook: false
    property bool animateLabel: false
    property real buttonHeight: 44
    horizontalPadding: 20
    property real iconSize: 20
    property real fontSize: 16

    readonly property bool disabledLook: !handler && !isLoading && !keepEnabledLook
    readonly property var colors: ControlMetrics.appButtonColors({
        primary: Accent.primary, secondary: Accent.secondary,
        color: control.color, textColor: control.textColor,
        disabledLook: control.disabledLook, destructive: control.isDestructive,
        subtle: control.isSubtle
    })
    readonly property bool showsContent: !isLoading || keepContentWhileLoading

    enabled: handler !== null && handler !== undefined
    focusPolicy: Qt.StrongFocus
    implicitHeight: buttonHeight
    implicitWidth: isFullWidth && parent ? parent.width
                                         : (showsContent ? content.implicitWidth : 20)
                                           + 2 * horizontalPadding
    onClicked: if (!isLoading && handler) handler()

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: control.colors.shadow
            radius: height / 2
            offsetY: 4
            blur: 12
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: control.colors.fillStart }
                GradientStop { position: 1; color: control.colors.fillEnd }
            }
            border.width: control.colors.borderWidth
            border.color: control.colors.border
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.down && !control.isLoading
                   ? control.colors.pressHighlight
                   : AppTheme.overlayColor(false, control.hovered && !control.isLoading,
                                           control.visualFocus)
        }
    }

    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            opacity: control.showsContent && !control.isLoading ? 1 : 0
            visible: control.showsContent
            AppIcon {
                visible: control.iconGlyph !== 0
                glyph: control.iconGlyph
                size: control.iconSize
                color: control.iconColor !== undefined ? control.iconColor : control.colors.text
                anchors.verticalCenter: parent.verticalCenter
            }
            AnimatedLabel {
                text: control.label
                animate: control.animateLabel
                textStyle: AppTextStyles.with(AppTextStyles.button, { size: control.fontSize })
                color: control.colors.text
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // Made only while loading: every button would carry its animation otherwise.
        Loader {
            anchors.centerIn: parent
            active: control.isLoading
            sourceComponent: AppWaveformLoader {
                size: 20
                color: control.colors.text
            }
        }
    }
}
