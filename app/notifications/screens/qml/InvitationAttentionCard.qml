import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Notifications

// Pending organisation invitations: a round invitation icon over the plain count; opens the
// organisations, where invitations are answered.
AttentionCardSurface {
    id: card

    property var entry: ({})
    property var onOpenInvitations: null

    objectName: "invitationAttentionCard"
    accent: "#FFB649"
    badge: Tr.t("dashboard.attention_invitation_badge")
    title: card.entry.title || ""
    description: card.entry.description || ""
    actionLabel: Tr.t("dashboard.attention_invitation_action")
    onTap: () => { if (card.onOpenInvitations) card.onOpenInvitations() }
    trailing: Component {
        Column {
            spacing: 4
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                radius: 22
                color: AppTheme.withOpacity(card.accent, 0.16)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: NotificationGlyphs.invitation
                    size: 22
                    color: card.accent
                }
            }
            AppText {
                objectName: "invitationAttentionCount"
                anchors.horizontalCenter: parent.horizontalCenter
                text: String(card.entry.count || 0)
                textStyle: AppTextStyles.labelMedium
                font.weight: Font.Bold
                color: card.accent
            }
        }
    }
}
