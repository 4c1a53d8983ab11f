import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The toast card: an icon disc in the kind's accent, the message (at most 3 lines) and an
// optional action. It slides 10 px down into place while fading in (260 ms) and runs the
// same motion backwards when it leaves (180 ms). Without a tap handler or an action it
// lets clicks through to what lies beneath.
Item {
    id: toast

    property QtObject slot: null
    readonly property bool interactive: slot && (slot.tappable || slot.hasAction)
    readonly property color accent: slot ? slot.accent : "#FF5555"
    property real t: 0

    width: Math.min(360, parent ? parent.width - 32 : 360)
    height: card.height
    opacity: t
    transform: [
        Scale {
            origin.x: toast.width / 2
            xScale: 0.98 + 0.02 * toast.t
            yScale: 0.98 + 0.02 * toast.t
        },
        Translate { y: (1 - toast.t) * -10 }
    ]

    NumberAnimation on t {
        id: entry
        running: true
        from: 0
        to: 1
        duration: Motion.ms(260)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeOutCubic
    }
    NumberAnimation {
        id: exit
        target: toast
        property: "t"
        to: 0
        duration: Motion.ms(180)
        // The entry's curve run backwards: t = easeOutCubic(1 - s) over the exit's time s.
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.645, 0, 0.785, 0.39, 1, 1]
    }
    Connections {
        target: toast.slot
        function onStateChanged() {
            if (toast.slot.dismissing && !exit.running) {
                entry.stop()
                exit.start()
            }
        }
    }

    SoftShadow {
        anchors.fill: card
        color: AppTheme.withOpacity(toast.accent, 0.12)
        radius: 16
        blur: 18
    }
    SoftShadow {
        anchors.fill: card
        color: Qt.rgba(0, 0, 0, 0.42)
        radius: 16
        offsetY: 6
        blur: 20
    }
    Rectangle {
        id: card
        objectName: "toastCard"
        width: Math.min(toast.width, row.implicitWidth + 28)
        anchors.horizontalCenter: parent.horizontalCenter
        height: row.implicitHeight + 24
        radius: 16
        color: Qt.rgba(0x1E / 255, 0x29 / 255, 0x3B / 255, 0.96)
        border.width: 1
        border.color: AppTheme.withOpacity(toast.accent, 0.28)

        MouseArea {
            anchors.fill: parent
            enabled: toast.slot && toast.slot.tappable
            hoverEnabled: enabled
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: toast.slot.tap()
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: AppTheme.overlayColor(parent.pressed, parent.containsMouse, false)
            }
        }

        Row {
            id: row
            x: 14
            y: 12
            spacing: 11
            Rectangle {
                width: 24
                height: 24
                radius: 12
                color: AppTheme.withOpacity(toast.accent, 0.14)
                anchors.verticalCenter: parent.verticalCenter
                AppIcon {
                    anchors.centerIn: parent
                    glyph: toast.slot ? toast.slot.icon : 0
                    size: 16
                    color: toast.accent
                }
            }
            AppText {
                id: message
                objectName: "toastMessage"
                width: Math.min(implicitWidth, toast.width - 28 - 35
                                                - (action.visible ? action.width + 10 : 0))
                text: toast.slot ? toast.slot.message : ""
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium,
                                              { size: 13, weight: 800, lineHeight: 1.32 })
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            AppTextButton {
                id: action
                objectName: "toastAction"
                visible: toast.slot && toast.slot.hasAction
                label: toast.slot ? toast.slot.actionLabel : ""
                foregroundColor: toast.accent
                fontWeight: 900
                leftPadding: 10
                rightPadding: 10
                topPadding: 7
                bottomPadding: 7
                handler: () => toast.slot.triggerAction()
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
