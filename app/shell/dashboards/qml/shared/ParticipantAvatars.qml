import QtQuick
import Melodeck.Theme
import Melodeck.Dashboards

// Overlapping avatars of a set list's participants (the current user first), at most
// `maximum`, then a "+K" bubble for the rest. Not clipped.
Item {
    id: row
    objectName: "participantAvatars"

    property var participants: []
    property real size: 24
    property real inset: 2
    property int maximum: 4
    property real initialScale: 0.42

    readonly property var layout: HomeMetrics.avatarRow(participants.length, size, inset, maximum)

    implicitWidth: layout.width
    implicitHeight: layout.height

    Repeater {
        model: row.layout.positions.length
        ParticipantAvatar {
            required property int index
            x: row.layout.positions[index]
            size: row.size
            initialScale: row.initialScale
            participant: row.participants[index]
        }
    }
    Rectangle {
        objectName: "participantsMore"
        visible: row.layout.bubbleX >= 0
        x: row.layout.bubbleX
        width: row.size
        height: row.size
        radius: row.size / 2
        color: "#2A2A4A"
        border.width: 1.5
        border.color: AppTheme.pageBackground
        AppText {
            anchors.centerIn: parent
            text: row.layout.bubbleText
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800, size: row.size * 0.36 })
            color: AppTheme.textPrimary
        }
    }
}
