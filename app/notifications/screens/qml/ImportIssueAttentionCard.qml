import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Notifications

// An import that needs attention: the import screens' focus card when they offer one, else
// the same texts and chips on an attention card. Follows the notification.
Loader {
    id: loader

    property var entry: ({})
    property var onNotificationTap: null
    property url issueCard: ""

    readonly property var chipGlyphs: ({
        "song_import.saved_songs_label": 0xE182,
        "song_import.report_review": NotificationGlyphs.review,
        "song_import.report_failed": 0xE4E2,
        "song_import.report_skipped": 0xE4E0
    })
    readonly property bool toReview: (entry.reviewSongCount || 0) >= 1
    readonly property var open: () => { if (loader.onNotificationTap) loader.onNotificationTap(loader.entry.notification) }

    objectName: "importIssueAttentionCard"
    width: parent ? parent.width : 0
    Component.onCompleted: {
        if (issueCard.toString() === "") {
            sourceComponent = ownCard
            return
        }
        setSource(issueCard, {
            badge: Qt.binding(() => Tr.t("dashboard.attention_import_badge")),
            title: Qt.binding(() => loader.entry.title || ""),
            description: Qt.binding(() => loader.entry.description || ""),
            accentColor: "#FFB649",
            icon: NotificationGlyphs.importIssue,
            busy: false,
            progress: undefined,
            metrics: Qt.binding(() => (loader.entry.chips || []).map(
                chip => ({ icon: loader.chipGlyphs[chip.key] || 0, text: chip.text, color: chip.color }))),
            actionLabel: Qt.binding(() => loader.entry.actionLabel || ""),
            actionIcon: Qt.binding(() => loader.toReview ? NotificationGlyphs.review : NotificationGlyphs.details),
            callbacks: { tap: loader.open, action: loader.open, dismiss: null }
        })
    }

    Component {
        id: ownCard
        AttentionCardSurface {
            width: loader.width
            accent: "#FFB649"
            badge: Tr.t("dashboard.attention_import_badge")
            title: loader.entry.title || ""
            description: loader.entry.description || ""
            chips: loader.entry.chips || []
            actionLabel: loader.entry.actionLabel || ""
            actionGlyph: loader.toReview ? NotificationGlyphs.review : NotificationGlyphs.details
            onTap: loader.open
            trailing: Component {
                Rectangle {
                    implicitWidth: 48
                    implicitHeight: 48
                    radius: 14
                    color: Qt.rgba(1, 0.71, 0.29, 0.16)
                    AppIcon {
                        anchors.centerIn: parent
                        glyph: NotificationGlyphs.importIssue
                        size: 24
                        color: "#FFB649"
                    }
                }
            }
        }
    }
}
