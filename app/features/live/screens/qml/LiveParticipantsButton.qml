import QtQuick
import QtQuick.Controls.Basic as Basic
import Melodeck.Components
import Melodeck.Live
import Melodeck.Localization
import Melodeck.Theme

// The session's participants: up to three overlapping avatars and "+n" (one people icon when
// compact); a tap lists them all, the leader with a chip.
Basic.AbstractButton {
    id: button

    // [{ user_id, first_name, last_name, profile_photo_url, is_active }]
    property var participants: []
    // user id → stored accent value
    property var participantThemeValues: ({})
    property var leaderUserId: null
    property bool compact: false
    property bool popupOpen: false

    readonly property int shownCount: LiveControls.shownParticipantCount(participants.length)
    readonly property int hiddenCount: participants.length - shownCount

    hoverEnabled: true
    implicitHeight: 40
    implicitWidth: compact ? 40 : avatars.implicitWidth + 16
    Accessible.role: Accessible.Button
    Accessible.name: Tr.plural("sets.live_participants", participants.length)
    onClicked: showParticipants()

    function themeOf(participant) {
        const value = participantThemeValues[participant.user_id]
        return value ? String(value) : ""
    }

    function showParticipants() {
        if (popupOpen || participants.length === 0)
            return
        popupOpen = true
        const holders = participants.map(p => holderComponent.createObject(button, {
            participant: p, themeValue: themeOf(p)
        }))
        const items = participants.map((p, index) => ({
            value: p.user_id,
            icon: LiveGlyphs.participant,
            label: LiveControls.participantName(p.first_name || "", p.last_name || "", p.user_id),
            leading: holders[index].leading,
            trailing: leaderUserId !== null && p.user_id === leaderUserId ? leaderChip : null
        }))
        const closed = () => {
            button.popupOpen = false
            holders.forEach(holder => holder.destroy())
        }
        AppMenus.showAppActionPopupMenu(button, items, {
            width: 280, centerOnAnchor: true, placement: "above",
            cardSectionTitle: Tr.t("sets.participants")
        }).then(closed, closed)
    }

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: button.popupOpen ? 1 : 0
        border.color: Accent.secondary
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(button.down, button.hovered, button.visualFocus)
        }
    }

    contentItem: Item {
        AppIcon {
            visible: button.compact
            anchors.centerIn: parent
            glyph: LiveGlyphs.participants
            size: 18
        }
        Row {
            id: avatars
            visible: !button.compact
            anchors.centerIn: parent
            spacing: -8
            Repeater {
                model: button.participants.slice(0, button.shownCount)
                UserAvatar {
                    required property var modelData
                    objectName: "liveParticipantAvatar"
                    radius: 14
                    firstName: modelData.first_name || ""
                    lastName: modelData.last_name || ""
                    photoUrl: modelData.profile_photo_url || ""
                    themeValue: button.themeOf(modelData)
                    borderColor: AppTheme.pageBackground
                }
            }
            Rectangle {
                objectName: "liveParticipantsMore"
                visible: button.hiddenCount > 0
                width: 28
                height: 28
                radius: 14
                color: AppTheme.surface
                border.color: AppTheme.pageBackground
                AppText {
                    anchors.centerIn: parent
                    text: "+" + button.hiddenCount
                    textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
                }
            }
        }
    }

    Component {
        id: holderComponent
        LiveParticipantLeading {}
    }
    Component {
        id: leaderChip
        Rectangle {
            objectName: "liveLeaderChip"
            implicitWidth: chipText.implicitWidth + 14
            implicitHeight: 22
            radius: 11
            color: Accent.primary
            AppText {
                id: chipText
                anchors.centerIn: parent
                text: Tr.t("sets.live_leader_badge")
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800 })
                color: Accent.contrast
            }
        }
    }
}
