import QtQuick
import Melodeck.Components
import Melodeck.Theme

// The participants of a set as overlapping avatars (the current user first, five at most,
// then "+N"). The user's own arrival grows in; avatars that move glide to their place.
Item {
    id: row

    property var participants: []
    property int overflowCount: 0
    property var joiningUserId: null
    property int joinGeneration: 0
    readonly property real step: 20
    readonly property int slots: participants.length + (overflowCount > 0 ? 1 : 0)

    implicitWidth: slots > 0 ? (slots - 1) * step + 28 : 0
    implicitHeight: slots > 0 ? 28 : 0

    Repeater {
        model: row.participants
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            objectName: "participant-" + modelData.userId
            readonly property bool joining: row.joiningUserId !== null && row.joiningUserId === modelData.userId
            // The user's own arrival starts with no width and opens from the leading edge
            // once it has been drawn.
            property bool grown: true
            function growIn() {
                grown = false
                Qt.callLater(() => { grown = true })
            }
            onJoiningChanged: if (joining) growIn()
            Component.onCompleted: if (joining) growIn()
            x: index * row.step
            z: row.participants.length - index
            width: grown ? 28 : 0
            height: 28
            clip: joining
            Behavior on x { NumberAnimation { duration: Motion.ms(450); easing.type: Easing.OutQuart } }
            Behavior on width {
                enabled: slot.joining && slot.grown
                NumberAnimation { duration: Motion.ms(450); easing.type: Easing.OutCubic }
            }
            SetlistParticipantAvatar {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                participant: slot.modelData
                transformOrigin: Item.Left
                scale: 1
                SequentialAnimation on scale {
                    running: slot.joining && slot.grown
                    NumberAnimation { from: 0.72; to: 1.12; duration: Motion.ms(306); easing.type: Easing.OutCubic }
                    NumberAnimation { to: 1.0; duration: Motion.ms(144); easing.type: Easing.OutCubic }
                }
            }
        }
    }
    Rectangle {
        objectName: "participant-overflow"
        visible: row.overflowCount > 0
        x: row.participants.length * row.step
        // Above the last avatar, which would otherwise cover the "+".
        z: row.participants.length + 1
        width: 28
        height: 28
        radius: 14
        color: "#2B2B4D"
        border.width: 1.5
        border.color: "#1B1B33"
        Behavior on x { NumberAnimation { duration: Motion.ms(450); easing.type: Easing.OutQuart } }
        AppText {
            anchors.centerIn: parent
            text: "+" + row.overflowCount
            textFormat: Text.PlainText
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
            color: "white"
        }
    }
}
