import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// Counts the messages that arrived below the view; a tap goes down and reads them.
Rectangle {
    id: root
    property int count: 0
    property string countText: ""
    property var handler: null
    readonly property bool shown: count > 0

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 40
    radius: height / 2
    color: "#27274A"
    border.color: Qt.rgba(1, 1, 1, 0.1)
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.96
    enabled: shown
    Accessible.role: Accessible.Button
    Accessible.name: Tr.t("chat.new_messages")
    Behavior on opacity { NumberAnimation { duration: Motion.ms(260); easing.type: Easing.OutCubic } }
    Behavior on scale { NumberAnimation { duration: Motion.ms(260); easing.type: Easing.OutCubic } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(22, label.implicitWidth + 10)
            height: 22
            radius: 11
            color: "#FF5555"
            AppText {
                id: label
                anchors.centerIn: parent
                text: root.countText
                textStyle: AppTextStyles.labelSmall
                color: "white"
                font.weight: Font.Black
            }
        }
        AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: ChatGlyphs.newest; size: 22; color: "#F0F0FF" }
    }
    AppToolTipArea { anchors.fill: parent; text: root.shown ? root.Accessible.name : "" }
    TapHandler { enabled: root.shown; onTapped: if (root.handler) root.handler() }
}
