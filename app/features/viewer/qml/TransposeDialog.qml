import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Viewer

// The transposition as a phone dialog on a private draft: each picked key shows on the
// song behind it; Apply commits it (or saves it into the song), any other way out puts
// the song back in the key it had.
//   AppDialogs.showAppDialog(transposeDialog, { notifier, song, hooksFrom },
//                            { barrierColor: "transparent", allowBackgroundScroll: true })
PremiumDialog {
    id: dialog

    property QtObject notifier
    property var song: null
    // The screen's draft, whose hooks store for the whole set list or into the song.
    property SongPreviewToolsDraft hooksFrom: null
    readonly property SongPreviewToolsDraft draft: privateDraft
    // The viewer's transpose controls (commit, save into the song); without them the key
    // is applied through the draft.
    property var transposeControls: null
    readonly property bool saving: privateDraft.busy || (transposeControls ? transposeControls.saving : false)

    function apply() {
        if (!transposeControls) {
            privateDraft.applyTranspose()
            return
        }
        transposeControls.applyDraft(privateDraft.saveTransposedToSong, song,
                                     () => privateDraft.finishApplied())
    }

    objectName: "transpose-dialog"
    title: Tr.t("preview.transpose_key")
    maxWidth: 440
    padding: 28
    primaryLabel: Tr.t("common.apply")
    primaryHandler: saving ? null : (() => apply())
    isPrimaryLoading: saving
    showCloseButton: !saving

    SongPreviewToolsDraft {
        id: privateDraft
        notifier: dialog.notifier
        cancelsWhenDestroyed: true
        hooksFrom: dialog.hooksFrom
        onApplied: dialog.close(true)
    }
    Component.onCompleted: {
        privateDraft.begin(false)
        if (transposeControls)
            transposeControls.openDraft()
    }

    TransposePanelContent {
        width: parent ? parent.width : 0
        song: dialog.song
        values: privateDraft.shown
        changeHandler: (steps, flats, key) => privateDraft.updateTranspose(steps, flats, key)
        saveToSongOffered: dialog.transposeControls !== null
        saveTransposedToSong: privateDraft.saveTransposedToSong
        saveToSongHandler: value => privateDraft.saveTransposedToSong = value
    }
}
