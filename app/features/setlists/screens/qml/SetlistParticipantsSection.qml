import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// The participants of a set of an organisation: the strip, where the user assigns themself
// with one tap and removable people carry a remove badge, and the set's chat entry.
Column {
    id: section
    objectName: "setlistParticipantsSection"

    property var state: null
    property var removeHandler: null
    property var addHandler: null

    spacing: 12

    Item {
        width: parent.width
        height: 40
        SectionTitle { anchors.verticalCenter: parent.verticalCenter; label: Tr.t("sets.participants") }
        WorkspacePillButton {
            objectName: "participantsAddPill"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: section.addHandler !== null
            label: Tr.t("common.add")
            iconGlyph: 0xE3D4
            opacity: section.state && section.state.canEdit ? 1 : 0.45
            handler: () => section.state.canEdit ? section.addHandler() : section.state.showRestriction()
        }
    }
    AppText {
        objectName: "noParticipants"
        visible: section.state && section.state.participantItems.length === 0
        text: Tr.t("sets.no_participants")
        font.italic: true
        color: AppTheme.textSecondary
    }
    Flickable {
        width: parent.width
        height: 96
        visible: section.state && section.state.participantItems.length > 0
        contentWidth: strip.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: strip
            spacing: 14
            Repeater {
                model: section.state ? section.state.participantItems : []
                Column {
                    id: item
                    required property var modelData
                    objectName: modelData.slot ? "assignMeSlot" : "participant_" + modelData.userId
                    width: 64
                    spacing: 6
                    opacity: modelData.slot && modelData.pending ? 0.5 : 1
                    Item {
                        width: 52
                        height: 52
                        anchors.horizontalCenter: parent.horizontalCenter
                        Rectangle {
                            anchors.fill: parent
                            visible: item.modelData.slot
                            radius: 26
                            color: "transparent"
                            border.width: 1.5
                            border.color: AppTheme.withOpacity(Accent.primary, 0.7)
                            AppIcon { anchors.centerIn: parent; glyph: 0xE4D0; size: 22; color: Accent.primary }
                            MouseArea {
                                anchors.fill: parent
                                enabled: !item.modelData.pending
                                onClicked: section.state.assignMe()
                            }
                        }
                        UserAvatar {
                            anchors.fill: parent
                            visible: !item.modelData.slot
                            radius: 26
                            firstName: item.modelData.participant ? item.modelData.participant.firstName : ""
                            lastName: item.modelData.participant ? item.modelData.participant.lastName : ""
                            photoUrl: item.modelData.participant ? item.modelData.participant.profilePhotoUrl : ""
                            themeValue: item.modelData.participant ? item.modelData.participant.appThemeIndex : ""
                        }
                        Rectangle {
                            objectName: "removeParticipant_" + item.modelData.userId
                            visible: item.modelData.removable
                            width: 20; height: 20; radius: 10
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: -4
                            color: "#202030"
                            Accessible.role: Accessible.Button
                            Accessible.name: "Remove participant"
                            AppIcon { anchors.centerIn: parent; glyph: Glyphs.close; size: 11 }
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -8
                                onClicked: if (section.removeHandler) section.removeHandler(item.modelData.userId)
                            }
                        }
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: item.modelData.label
                        textFormat: Text.PlainText
                        textStyle: item.modelData.slot ? AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
                                                       : AppTextStyles.labelSmall
                        color: item.modelData.slot ? AppTheme.textSecondary : AppTheme.textPrimary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "setlistChatPill"
        visible: section.state && section.state.chatShown
        width: parent.width
        height: 44
        radius: 22
        color: Qt.rgba(1, 1, 1, 0.06)
        Row {
            anchors.centerIn: parent
            spacing: 8
            Item {
                width: 20; height: 20
                AppIcon { anchors.centerIn: parent; glyph: 0xE168; size: 18 }
                Rectangle {
                    visible: section.state && section.state.unreadCount > 0
                    width: 8; height: 8; radius: 4
                    color: "#FF4D6D"
                    anchors.right: parent.right
                    anchors.top: parent.top
                }
            }
            AppText { text: Tr.t("chat.title"); textStyle: AppTextStyles.labelLarge }
        }
        MouseArea { anchors.fill: parent; onClicked: section.state.openChat() }
    }
}
