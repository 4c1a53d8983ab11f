import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Notifications

// A running live session: the set list's title, a teal dot before the badge and a still
// waveform; opens the live set list.
AttentionCardSurface {
    id: card

    property var entry: ({})
    property var onOpenLiveSession: null

    objectName: "liveAttentionCard-" + ((card.entry.session || {}).setlistId || 0)
    accent: "#9D97FF"
    badge: Tr.t("dashboard.attention_live_badge")
    badgeLeading: Component {
        Rectangle { width: 8; height: 8; radius: 4; color: "#00D9C0" }
    }
    title: card.entry.title || ""
    description: card.entry.description || ""
    actionLabel: Tr.t("dashboard.attention_live_action")
    onTap: () => { if (card.onOpenLiveSession) card.onOpenLiveSession(card.entry.session) }
    trailing: Component {
        AttentionWaveform { accent: card.accent }
    }
}
