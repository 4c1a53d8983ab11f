import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One stop of the accent: its numbered circle and its hexadecimal value; the selected stop
// is tinted with its colour.
T.AbstractButton {
    id: button

    property int stop: 1
    property color stopColor
    property color numberColor: "white"
    property string hex
    property bool selectedStop: false
    property var handler: null

    implicitHeight: 56
    hoverEnabled: true
    checkable: false
    checked: selectedStop
    onClicked: if (handler) handler()
    Accessible.role: Accessible.Button
    Accessible.name: Tr.t("profile.theme") + " " + stop
    Accessible.checkable: true
    Accessible.checked: selectedStop

    background: Rectangle {
        radius: 16
        color: button.selectedStop ? Qt.rgba(button.stopColor.r, button.stopColor.g, button.stopColor.b, 0.14)
                                   : Qt.rgba(1, 1, 1, 0.04)
        border.width: button.selectedStop ? 1.5 : 1
        border.color: button.selectedStop ? Qt.rgba(button.stopColor.r, button.stopColor.g, button.stopColor.b, 0.8)
                                          : Qt.rgba(1, 1, 1, 0.09)
        Behavior on color { ColorAnimation { duration: Motion.ms(160) } }
        Behavior on border.color { ColorAnimation { duration: Motion.ms(160) } }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(button.down, button.hovered, button.visualFocus)
        }
    }
    contentItem: Item {
        Rectangle {
            id: circle
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: button.stopColor
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.34)
            AppText {
                anchors.centerIn: parent
                text: button.stop
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 800 })
                color: button.numberColor
            }
        }
        AppText {
            objectName: "colorStopHex"
            anchors.left: circle.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: button.hex
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
            color: button.selectedStop ? "#F0F0FF" : "#8585A5"
            Behavior on color { ColorAnimation { duration: Motion.ms(160) } }
        }
    }
}
