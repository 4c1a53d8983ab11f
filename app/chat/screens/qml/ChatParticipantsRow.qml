import QtQuick
import Melodeck.Theme

// The first participants of a group thread, overlapping, and "+n" for the others.
Item {
    id: row
    objectName: "chatParticipantsRow"

    property var participants: []
    property int extra: 0

    implicitWidth: participants.length > 0 ? 16 * participants.length + (extra > 0 ? 22 : 6) : 0
    implicitHeight: participants.length > 0 ? 22 : 0

    Repeater {
        model: row.participants
        delegate: Item {
            required property var modelData
            required property int index
            x: 16 * index
            width: 22
            height: 22
            UserAvatar {
                anchors.fill: parent
                radius: 11
                // The participant's one initial on their accent.
                firstName: modelData.initials
                photoUrl: modelData.photoUrl
                themeValue: modelData.theme
            }
            Rectangle {
                anchors.fill: parent
                radius: 11
                color: "transparent"
                border.width: 2
                border.color: "#0D0D1A"
            }
        }
    }
    Rectangle {
        objectName: "chatParticipantsExtra"
        visible: row.extra > 0
        x: 16 * row.participants.length
        width: 22
        height: 22
        radius: 11
        color: "#27274A"
        border.width: 2
        border.color: "#0D0D1A"
        AppText {
            anchors.centerIn: parent
            text: "+" + row.extra
            textFormat: Text.PlainText
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 9, weight: 900 })
            color: "#B0B0CC"
        }
    }
}
