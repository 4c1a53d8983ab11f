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
            x: index * row.step
            z: row.participants.length - index
            width: 28
            height: 28
            Behavior on x { NumberAnimation { duration: Motion.ms(450); easing.type: Easing.OutQuart } }
            SetlistParticipantAvatar {
                anchors.centerIn: parent
                participant: slot.modelData
                transformOrigin: Item.Left
                scale: 1
                SequentialAnimation on scale {
                    running: slot.joining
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
