import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songbooks

// The songbooks tab of the large layout: the library page, and one opened songbook pushed
// over it on the screen's own navigator.
Item {
    id: workspaceScreen
    objectName: "songbooksWorkspaceScreen"

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSongbook

    readonly property alias library: libraryState

    SongbookLibraryState {
        id: libraryState
        workspace: true
        requestedSongbook: workspaceScreen.pendingSongbook
        selectionResetSignal: workspaceScreen.selectionResetSignal
        externalSelectionSignal: workspaceScreen.externalSelectionSignal
        onCreateRequested: initialOrganizationId => workspaceScreen.openEditor(undefined, initialOrganizationId)
        onOpenedSongbookChanged: workspaceScreen.syncPages()
    }

    Component { id: confirmation; ConfirmationDialog {} }
    Component { id: libraryPage; SongbooksWorkspaceLibrary { library: libraryState; screen: workspaceScreen } }
    Component {
        id: openedPage
        OpenedSongbookWorkspace {
            closeHandler: () => libraryState.closeSongbook()
        }
    }

    function openEditor(songbook, initialOrganizationId) {
        const props = {}
        if (songbook !== undefined)
            props.songbook = songbook
        if (initialOrganizationId !== undefined && initialOrganizationId !== null)
            props.initialOrganizationId = initialOrganizationId
        // Made from its file: it keeps working when the window switches layouts and this
        // screen goes.
        return AppDialogs.showAppDialog("qrc:/Melodeck/Songbooks/CreateEditSongbookDialog.qml", props)
    }

    function confirmDelete() {
        const ask = libraryState.deleteConfirmation()
        if (ask.count === 0)
            return
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && workspaceScreen) libraryState.deleteSelected() })
    }

    // One page for the library, a second for the opened songbook; another songbook replaces
    // the page instead of updating it.
    function syncPages() {
        const opened = libraryState.openedSongbook
        if (opened === undefined || opened === null) {
            if (pages.depth > 1)
                pages.pop(null)
            return
        }
        if (pages.depth > 1 && pages.currentItem && pages.currentItem.songbookId === opened.id)
            return
        const props = { songbook: opened, songbookId: opened.id }
        if (pages.depth > 1)
            pages.replace(pages.currentItem, openedPage, props)
        else
            pages.push(openedPage, props)
    }

    StackView {
        id: pages
        objectName: "songbooksWorkspacePages"
        anchors.fill: parent
        initialItem: libraryPage
        Component.onCompleted: workspaceScreen.syncPages()
    }
}
