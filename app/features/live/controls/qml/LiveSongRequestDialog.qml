import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Setlists
import Melodeck.Theme

// A follower asks for a song: the song picker's live form chooses the song and its place,
// with an optional reason; closes with the draft { songId, position, reason }.
PremiumDialog {
    id: dialog
    objectName: "liveSongRequestDialog"
    property var live
    readonly property var context: live ? live.setlistContext() : ({})
    title: Tr.t("sets.live_request_song_title")
    maxWidth: 440
    showCloseButton: true
    closeHandler: () => close(undefined)

    Column {
        width: parent.width
        spacing: 12
        AppText {
            width: parent.width
            text: Tr.t("sets.live_request_song_reason_title")
            textStyle: AppTextStyles.titleSmall
        }
        AppText {
            width: parent.width
            text: Tr.t("sets.live_request_song_reason_desc")
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.Wrap
        }
        AppTextField {
            id: reason
            objectName: "liveSongRequestReason"
            width: parent.width
            hintText: Tr.t("sets.live_request_song_reason_hint")
        }
        AddSongsToSetlistPanel {
            objectName: "liveSongRequestPicker"
            width: parent.width
            height: Math.round(dialog.Window.height * 0.36) + 200
            setlistId: dialog.context.setlistId !== undefined ? dialog.context.setlistId : null
            organizationId: dialog.context.organizationId !== undefined ? dialog.context.organizationId : null
            existingSongs: dialog.context.existingSongs || []
            liveMode: true
            popover: true
            onLiveSongPicked: draft => dialog.close({ songId: draft.songId, position: draft.position,
                                                      reason: reason.text.trim() })
            onClose: () => dialog.close(undefined)
        }
    }
}
