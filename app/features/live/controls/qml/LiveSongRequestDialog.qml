import QtQuick
import Melodeck.Components
import Melodeck.Localization

// A follower asks for a song through the request form; closes with the draft
// { songId, position, reason }.
PremiumDialog {
    id: dialog
    objectName: "liveSongRequestDialog"
    property var live
    title: Tr.t("sets.live_request_song_title")
    maxWidth: 440
    primaryLabel: Tr.t("sets.live_request_song_send")
    isPrimaryEnabled: form.canSubmit
    primaryHandler: form.canSubmit ? () => form.submit() : null
    closeHandler: () => close(undefined)

    LiveSongRequestForm {
        id: form
        width: parent.width
        live: dialog.live
        embedded: false
        listHeight: Math.round(dialog.Window.height * 0.36)
        onSubmitted: draft => dialog.close(draft)
    }
}
