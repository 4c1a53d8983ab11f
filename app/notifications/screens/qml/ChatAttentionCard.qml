import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Notifications

// Unread chat messages: the chat icon with its count bubble ("99+" above 99); opens the chats.
AttentionCardSurface {
    id: card

    property var entry: ({})
    property var onOpenChats: null

    objectName: "chatAttentionCard"
    accent: "#FF9AC1"
    badge: Tr.t("dashboard.attention_chat_badge")
    title: card.entry.title || ""
    description: card.entry.description || ""
    actionLabel: Tr.t("dashboard.attention_chat_action")
    onTap: () => { if (card.onOpenChats) card.onOpenChats() }
    trailing: Component {
        Item {
            implicitWidth: 52
            implicitHeight: 52
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: AppTheme.withOpacity(card.accent, 0.16)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: NotificationGlyphs.chat
                    size: 26
                    color: card.accent
                }
            }
            Rectangle {
                objectName: "chatAttentionBubble"
                x: parent.width - width / 2 - 6
                y: -6
                width: Math.max(22, bubbleText.implicitWidth + 10)
                height: 22
                radius: 11
                color: card.accent
                AppText {
                    id: bubbleText
                    anchors.centerIn: parent
                    text: card.entry.bubble || ""
                    textStyle: AppTextStyles.labelSmall
                    font.weight: Font.Bold
                    color: "#1A1A2E"
                }
            }
        }
    }
}
