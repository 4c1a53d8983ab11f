import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// A set's overview in the large layout: its type, owner, schedule, and for a set of an
// organisation its participants with assign-me and removal, and the chat entry.
WorkspacePanel {
    id: panel
    objectName: "setOverviewPanel"

    property var state: null
    property var addParticipantHandler: null
    property var removeParticipantHandler: null

    padding: 0

    SetlistTileState {
        id: facts
        setlist: panel.state ? panel.state.detail : undefined
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 36
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 16

            Rectangle {
                objectName: "setDetailTypeChip"
                width: Math.min(typeLabel.implicitWidth + 24, content.width)
                height: 28
                radius: 14
                color: AppTheme.withOpacity(Accent.primary, 0.16)
                AppText {
                    id: typeLabel
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, content.width - 24)
                    text: facts.typeLabel
                    textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800 })
                    color: Accent.primary
                    elide: Text.ElideRight
                }
            }
            SetOwnershipChip {
                objectName: "setDetailOwnershipRow"
                isInline: true
                name: facts.ownershipName
                initial: facts.ownershipInitial
                imageUrl: facts.ownershipImageUrl
            }
            SetEventSchedule {
                objectName: "setDetailSchedule"
                width: content.width
                date: panel.state ? panel.state.performanceDate : undefined
                venueId: panel.state ? panel.state.venueId : undefined
                songCount: panel.state ? panel.state.songCount : -1
            }

            Item {
                width: content.width
                height: 40
                visible: panel.state && panel.state.isOrganizationSet
                SectionTitle { anchors.verticalCenter: parent.verticalCenter; label: Tr.t("sets.participants") }
                WorkspacePillButton {
                    objectName: "setParticipantsAdd"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: panel.addParticipantHandler !== null
                    label: Tr.t("common.add")
                    iconGlyph: 0xE3D4
                    opacity: panel.state && panel.state.canEdit ? 1 : 0.45
                    handler: () => panel.addParticipantHandler()
                }
            }
            AppText {
                objectName: "setNoParticipants"
                visible: panel.state && panel.state.isOrganizationSet && panel.state.participantItems.length === 0
                text: Tr.t("dashboard.no_participants")
                font.italic: true
                color: AppTheme.textSecondary
            }
            Flow {
                width: content.width
                spacing: 12
                visible: panel.state && panel.state.isOrganizationSet && panel.state.participantItems.length > 0
                Repeater {
                    model: panel.state ? panel.state.participantItems : []
                    Column {
                        id: chip
                        required property var modelData
                        objectName: modelData.slot ? "assignMeButton" : "participantChip_" + modelData.userId
                        width: 68
                        spacing: 6
                        Item {
                            width: 52
                            height: 52
                            anchors.horizontalCenter: parent.horizontalCenter
                            Rectangle {
                                anchors.fill: parent
                                visible: chip.modelData.slot
                                radius: 26
                                color: "transparent"
                                border.width: 1.5
                                border.color: AppTheme.withOpacity(Accent.primary, 0.7)
                                AppIcon {
                                    anchors.centerIn: parent
                                    visible: !chip.modelData.pending && !panel.state.isJoining
                                    glyph: 0xE4D0
                                    size: 22
                                    color: Accent.primary
                                }
                                AppWaveformLoader {
                                    anchors.centerIn: parent
                                    visible: chip.modelData.pending || panel.state.isJoining
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: !chip.modelData.pending && !panel.state.isJoining
                                    onClicked: panel.state.assignMe()
                                }
                            }
                            UserAvatar {
                                anchors.fill: parent
                                visible: !chip.modelData.slot
                                radius: 26
                                firstName: chip.modelData.participant ? chip.modelData.participant.firstName : ""
                                lastName: chip.modelData.participant ? chip.modelData.participant.lastName : ""
                                photoUrl: chip.modelData.participant ? chip.modelData.participant.profilePhotoUrl : ""
                                themeValue: chip.modelData.participant ? chip.modelData.participant.appThemeIndex : ""
                            }
                            Rectangle {
                                objectName: "removeParticipant_" + chip.modelData.userId
                                visible: chip.modelData.removable && panel.removeParticipantHandler !== null
                                width: 20; height: 20; radius: 10
                                anchors.right: parent.right
                                anchors.top: parent.top
                                anchors.margins: -4
                                color: "#202030"
                                Accessible.role: Accessible.Button
                                Accessible.name: Tr.t("sets.remove_participant_action")
                                AppIcon { anchors.centerIn: parent; glyph: Glyphs.close; size: 11 }
                                MouseArea {
                                    anchors.fill: parent
                                    anchors.margins: -8
                                    onClicked: panel.removeParticipantHandler(chip.modelData.userId)
                                }
                            }
                        }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: chip.modelData.label
                            textFormat: Text.PlainText
                            textStyle: AppTextStyles.labelSmall
                            color: chip.modelData.slot ? AppTheme.textSecondary : AppTheme.textPrimary
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            SetWorkspaceChatPill {
                width: content.width
                visible: panel.state && panel.state.chatEntryShown
                label: panel.state ? panel.state.chatLabel : ""
                iconGlyph: panel.state && panel.state.canOpenChat ? 0xE168 : 0xE4D0
                showUnread: panel.state && panel.state.canOpenChat && panel.state.unreadCount > 0
                busy: panel.state && panel.state.isJoining && !panel.state.canOpenChat
                handler: panel.state && panel.state.chatActionAllowed ? () => panel.state.tapChatEntry() : null
            }
        }
    }
}
