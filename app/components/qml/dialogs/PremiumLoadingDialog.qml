import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The loading dialog of a deferred loading overlay: a bar loader over one line of text
// that cross-fades when the text changes. The user cannot close it; its run does.
FocusScope {
    id: dialog

    property var route: null
    property QtObject controller: null
    readonly property string label: controller ? controller.label : ""

    anchors.fill: parent
    focus: true
    // Escape is refused.
    Keys.onEscapePressed: event => event.accepted = true

    SoftShadow {
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        color: "#CC000000"
        radius: 24
        offsetY: 12
        blur: 32
    }
    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(320, dialog.width - 48)
        height: column.implicitHeight + 60
        radius: 24
        color: "#27274A"
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
        Column {
            id: column
            x: 32
            y: 30
            width: parent.width - 64
            spacing: 18
            AppWaveformLoader {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 28
                color: "#F0F0FF"
                barCount: 3
            }
            Item {
                id: strip
                width: parent.width
                height: 24
                clip: true
                property string shown
                AppText {
                    id: outgoing
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800 })
                    color: "#F0F0FF"
                    opacity: 0
                }
                AppText {
                    id: incoming
                    objectName: "loadingLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: dialog.label
                    textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800 })
                    color: "#F0F0FF"
                    onTextChanged: {
                        if (strip.shown !== "") {
                            outgoing.text = strip.shown
                            swap.restart()
                        }
                        strip.shown = incoming.text
                    }
                }
                ParallelAnimation {
                    id: swap
                    NumberAnimation { target: incoming; property: "opacity"; from: 0; to: 1; duration: Motion.ms(240)
                        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }
                    NumberAnimation { target: incoming; property: "y"; from: -24; to: 0; duration: Motion.ms(240)
                        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }
                    NumberAnimation { target: outgoing; property: "opacity"; from: 1; to: 0; duration: Motion.ms(240)
                        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInCubic }
                    NumberAnimation { target: outgoing; property: "y"; from: 0; to: 24; duration: Motion.ms(240)
                        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInCubic }
                }
            }
        }
    }
}
