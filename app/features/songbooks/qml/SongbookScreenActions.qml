import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Library
import Melodeck.Songbooks

// What a songbook view does with its menus and dialogs: the actions menu (which first ends
// selection mode), edit, delete, copy, the filters, and the selection's bulk actions.
QtObject {
    id: actions

    property var songbookState
    property var copyFlow
    property Item caller
    // The workspace anchors a popover to its filter button; the compact screen opens a dialog.
    property bool filtersAsDialog: false
    property bool modalSharePicker: false

    property SongActions songActions: SongActions { caller: actions.caller }
    readonly property Component confirmation: Component { ConfirmationDialog {} }
    readonly property Component filterDialog: Component { SongbookFilterDialog {} }
    readonly property Component filtersPopover: Component { OpenedSongbookFiltersPopover {} }

    function showActionsMenu(anchor) {
        const state = songbookState
        state.clearSelection()
        SongbookMenus.showActionsMenu(anchor, state.mayEdit, state.mayCopy, state.isPersonal,
                                      state.canShareInChat).then(action => {
            if (!actions || !caller)
                return
            if (action === "edit" && state.mayEdit)
                AppDialogs.showAppDialog("qrc:/Melodeck/Songbooks/CreateEditSongbookDialog.qml",
                                         { songbook: state.record() })
            else if (action === "shareInChat")
                state.shareInChat(actions.modalSharePicker)
            else if (action === "copy" && state.mayCopy)
                copyFlow.copySongbook(state.record())
            else if (action === "delete" && state.mayEdit)
                confirmDeleteSongbook()
        })
    }

    function confirmDeleteSongbook() {
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("songbooks.delete_title_single"),
            message: Tr.plural("songbooks.delete_desc", 1),
            confirmLabel: Tr.t("common.delete"),
            destructive: true
        }).then(confirmed => { if (confirmed === true && actions && caller) songbookState.deleteSongbook() })
    }

    function confirmRemove() { songbookState.removeSelected(songActions) }
    function moveSelected() { songbookState.moveSelected(songActions) }
    function addToSetlist() { songbookState.addSelectedToSetlist(songActions) }

    function applySelection(selection) {
        songbookState.applyFilters(selection.searchAuthor, selection.searchLyrics,
                                   selection.sortField, selection.sortOrder)
    }

    function showFilterDialog() {
        AppDialogs.showAppDialog(filterDialog, { initial: songbookState.filterSelection() })
            .then(selection => { if (selection && actions && caller) applySelection(selection) })
    }

    function showFiltersPopover(anchor) {
        if (filtersAsDialog) {
            showFilterDialog()
            return
        }
        const overlay = NavigatorKey.navigator
        if (!anchor || !overlay)
            return
        const corner = anchor.mapToItem(overlay, 0, 0)
        const placement = SongbookLayout.filtersPopover(corner.x, corner.y, anchor.width,
                                                        anchor.height, overlay.width, overlay.height)
        if (!placement)
            return
        AppDialogs.showAppDialog(filtersPopover, {
            initial: songbookState.filterSelection(), placement: placement
        }, { barrierColor: "transparent" })
            .then(selection => { if (selection && actions && caller) applySelection(selection) })
    }
}
