import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Setlists
import Melodeck.Theme

// A follower asks for a song: the set-list song picker's search, filters and position, and
// an optional reason; closes with the draft { songId, position, reason }.
PremiumDialog {
    id: dialog
    objectName: "liveSongRequestDialog"
    property var live
    readonly property var context: live ? live.setlistContext() : ({})
    title: Tr.t("sets.live_request_song_title")
    maxWidth: 440
    primaryLabel: Tr.t("sets.live_request_song_send")
    isPrimaryEnabled: picker.hasChanges
    primaryHandler: picker.hasChanges ? () => picker.save() : null
    closeHandler: () => close(undefined)

    AddSongsToSetlistDialogState {
        id: picker
        setlistId: dialog.context.setlistId !== undefined ? dialog.context.setlistId : null
        organizationId: dialog.context.organizationId !== undefined ? dialog.context.organizationId : null
        existingSongs: dialog.context.existingSongs || []
        liveMode: true
        liveAddAtPosition: true
        embedded: true
        onLivePicked: draft => dialog.close({ songId: draft.songId, position: draft.position,
                                              reason: reason.text.trim() })
    }

    Column {
        width: parent.width
        spacing: 12
        SetlistSongPickerBody {
            objectName: "liveSongRequestPicker"
            width: parent.width
            picker: picker
            panelFilters: true
            listHeight: Math.round(dialog.Window.height * 0.36)
        }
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
        SetlistLivePositionRow { picker: picker; width: parent.width }
    }
}
