import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Notifications

// A set list coming up: the reminder's message, and a side tile with the reminder icon and
// how soon ("24h", "1h", "15m" or "Soon"); follows the notification.
AttentionCardSurface {
    id: card

    property var entry: ({})
    property var onNotificationTap: null

    objectName: "setReminderAttentionCard"
    accent: "#00D9C0"
    badge: Tr.t("dashboard.attention_reminder_badge")
    title: card.entry.title || ""
    description: card.entry.description || ""
    actionLabel: card.entry.actionLabel || ""
    actionTrailingGlyph: NotificationGlyphs.next
    onTap: () => { if (card.onNotificationTap) card.onNotificationTap(card.entry.notification) }
    trailing: Component {
        Rectangle {
            // Wider than 56 px where the language's "Soon" needs it.
            implicitWidth: Math.max(56, windowLabel.implicitWidth + 16)
            implicitHeight: 64
            radius: 14
            color: AppTheme.withOpacity(card.accent, 0.14)
            Column {
                anchors.centerIn: parent
                spacing: 4
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: NotificationGlyphs.reminder
                    size: 22
                    color: card.accent
                }
                AppText {
                    id: windowLabel
                    objectName: "reminderWindowLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: card.entry.windowLabel || ""
                    textStyle: AppTextStyles.labelSmall
                    font.weight: Font.Bold
                    color: card.accent
                }
            }
        }
    }
}
