import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// One invitation: the organisation, the address it was sent to, its status and either
// accept and decline or, once settled, clear.
Rectangle {
    id: card
    objectName: "invitationCard"

    property var invitation: ({})
    property var acceptHandler: null
    property var declineHandler: null
    property var clearHandler: null

    readonly property bool processing: !!invitation.processing
    readonly property color statusColor: invitation.statusColor === "red" ? "#FF5555"
                                        : invitation.statusColor === "muted" ? AppTheme.textSecondary
                                        : "#F5B041"

    width: parent ? parent.width : 400
    height: column.implicitHeight + 28
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12
        Row {
            width: parent.width
            spacing: 12
            OrganizationAvatar {
                name: card.invitation.organizationName || ""
                imageUrl: card.invitation.imageUrl || ""
                diameter: 44
            }
            Column {
                width: parent.width - 44 - 12
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    text: card.invitation.organizationName || ""
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
                    color: AppTheme.textPrimary
                }
                AppText {
                    width: parent.width
                    text: card.invitation.email ? card.invitation.email : Tr.t("organization.pending_invite")
                    elide: Text.ElideRight
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
            }
        }
        Item {
            width: parent.width
            height: Math.max(metadata.implicitHeight, actions.height)
            InvitationStatusMetadata {
                id: metadata
                width: parent.width - actions.width - 12
                anchors.verticalCenter: parent.verticalCenter
                label: card.invitation.statusLabel || ""
                color: card.statusColor
                metadata: card.invitation.metadata || ""
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                InvitationActionButton {
                    objectName: "invitation-clear-action"
                    visible: card.invitation.actions === "clear"
                    enabled: !card.processing
                    label: Tr.t("organization.actions.clear")
                    textColor: "#E0E0F0"
                    outline: Qt.rgba(1, 1, 1, 0.18)
                    handler: card.clearHandler
                }
                InvitationActionButton {
                    objectName: "invitationDecline"
                    visible: card.invitation.actions === "pending"
                    enabled: !card.processing
                    label: Tr.t("organization.actions.decline")
                    textColor: "#FF5555"
                    outline: AppTheme.withOpacity("#FF5555", 0.45)
                    handler: card.declineHandler
                }
                InvitationActionButton {
                    objectName: "invitationAccept"
                    visible: card.invitation.actions === "pending"
                    enabled: !card.processing
                    label: Tr.t("organization.actions.accept")
                    fill: "#4ADE80"
                    disabledFill: "#1F5E3A"
                    textColor: "#0D0D1A"
                    handler: card.acceptHandler
                }
            }
        }
    }
}
