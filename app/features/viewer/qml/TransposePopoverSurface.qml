import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Viewer

// The transposition in an anchored popover, on a private draft: Save commits the picked
// key (or saves it into the song) and closes with true; closing it any other way puts
// the song back. `closeHandler(result)` closes the popover that holds it.
SongPreviewToolsPopover {
    id: surface

    property QtObject notifier
    property var song: null
    property var closeHandler: null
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

    objectName: "transpose-popover"
    title: Tr.t("preview.transpose_key")

    SongPreviewToolsDraft {
        id: privateDraft
        notifier: surface.notifier
        cancelsWhenDestroyed: true
        hooksFrom: surface.hooksFrom
        onApplied: if (surface.closeHandler) surface.closeHandler(true)
    }
    Component.onCompleted: {
        privateDraft.begin(false)
        if (transposeControls)
            transposeControls.openDraft()
    }

    child: TransposePanelContent {
        song: surface.song
        values: privateDraft.shown
        changeHandler: (steps, flats, key) => privateDraft.updateTranspose(steps, flats, key)
        saveToSongOffered: surface.transposeControls !== null
        saveTransposedToSong: privateDraft.saveTransposedToSong
        saveToSongHandler: value => privateDraft.saveTransposedToSong = value
    }
    footer: Item {
        implicitHeight: 40
        AppButton {
            objectName: "transpose-save"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            buttonHeight: 36
            fontSize: 14
            label: Tr.t("common.save")
            isLoading: surface.saving
            handler: surface.saving ? null : (() => surface.apply())
        }
    }
}
