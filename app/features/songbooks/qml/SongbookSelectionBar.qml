import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The floating bar of a selection: the number selected and the actions, each disabled while
// nothing is selected. Actions: [{ name, label, glyph, destructive, handler }].
Rectangle {
    id: bar

    property int count: 0
    property bool shown: false
    property var actions: []
    property real bottomOffset: 24

    width: Math.min(parent ? parent.width - 48 : 600, content.implicitWidth + 32)
    height: 60
    radius: 30
    color: "#1C1C34"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: parent ? (shown ? parent.height - height - bottomOffset : parent.height + 20) : 0
    Behavior on y { NumberAnimation { duration: Motion.ms(200); easing.type: Easing.OutCubic } }
    visible: y < (parent ? parent.height : 0)

    SoftShadow {
        anchors.fill: parent
        z: -1
        radius: 30
        blur: 20
        offsetY: 8
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 10
        AppText {
            objectName: "selectionBarCount"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.count
            textStyle: AppTextStyles.titleSmall
            rightPadding: 8
        }
        Repeater {
            model: bar.actions
            AppButton {
                required property var modelData
                objectName: "selectionAction_" + modelData.name
                anchors.verticalCenter: parent.verticalCenter
                buttonHeight: 40
                label: modelData.label
                iconGlyph: modelData.glyph || 0
                isDestructive: !!modelData.destructive
                isSubtle: !modelData.destructive
                handler: bar.count > 0 ? modelData.handler : null
            }
        }
    }
}
