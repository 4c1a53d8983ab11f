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

    objectName: "transpose-popover"
    title: Tr.t("preview.transpose_key")

    SongPreviewToolsDraft {
        id: privateDraft
        notifier: surface.notifier
        cancelsWhenDestroyed: true
        hooksFrom: surface.hooksFrom
        onApplied: if (surface.closeHandler) surface.closeHandler(true)
    }
    Component.onCompleted: privateDraft.begin(false)

    child: TransposePanelContent {
        song: surface.song
        values: privateDraft.shown
        changeHandler: (steps, flats, key) => privateDraft.updateTranspose(steps, flats, key)
        saveToSongOffered: privateDraft.offersSaveToSong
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
            isLoading: privateDraft.busy
            handler: privateDraft.busy ? null : (() => privateDraft.applyTranspose())
        }
    }
}
