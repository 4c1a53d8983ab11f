import QtQuick
import Melodeck.Components
import Melodeck.SongImport

// The home's card of the running or just ended import, cross-faded between its running and
// ended forms. `openImportResults(importId, name, notificationId)` hands the review to the
// caller; without it the card pushes the results itself.
Item {
    id: home
    objectName: "homeImportActivityCard"

    property var openImportResults: null
    // The same, as the homes' attention digest hands it.
    property var openImportActivity: null

    readonly property alias activity: activity
    readonly property var card: activity.card

    visible: activity.visible
    implicitHeight: visible ? focusCard.implicitHeight : 0
    Behavior on implicitHeight { NumberAnimation { duration: Motion.ms(420); easing.type: Easing.OutCubic } }

    HomeImportActivityState {
        id: activity
        openImportResults: home.openImportResults ? home.openImportResults : home.openImportActivity
        onIdentityChanged: { focusCard.opacity = 0; focusCard.scale = 0.985; appear.restart() }
    }

    ImportFocusCard {
        id: focusCard
        objectName: "homeImportFocusCard-" + activity.identity
        width: home.width
        transformOrigin: Item.Top
        eyebrow: home.card.eyebrow || ""
        title: home.card.title || ""
        message: home.card.message || ""
        accent: home.card.accent || "#38BDF8"
        iconGlyph: ImportGlyphs.named(home.card.icon || "import")
        isProcessing: !!home.card.running
        progress: home.card.progress
        metrics: (home.card.metrics || []).map(metric => ({ icon: ImportGlyphs.named(metric.icon),
                                                           label: metric.label, color: metric.color }))
        actionLabel: home.card.running ? "" : (home.card.actionLabel || "")
        actionIcon: ImportGlyphs.action(home.card.kind || "")
        tapHandler: home.card.hasTap ? () => activity.handleAction() : null
        actionHandler: home.card.hasTap ? () => activity.handleAction() : null
        dismissHandler: home.card.hasDismiss ? () => activity.dismiss() : null

        ParallelAnimation {
            id: appear
            NumberAnimation { target: focusCard; property: "opacity"; to: 1; duration: Motion.ms(360) }
            NumberAnimation { target: focusCard; property: "scale"; to: 1; duration: Motion.ms(360); easing.type: Easing.OutCubic }
        }
    }
}
