import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Setlists

// The set-lists tab of the large layout: the board, and the open set list's page over it on
// the screen's own page stack.
Item {
    id: workspaceScreen
    objectName: "setsWorkspaceScreen"

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSetlistId: -1
    property var pendingSetlist
    property bool active: false

    readonly property alias sets: sets
    readonly property alias pages: pages

    SetsWorkspaceScreenState {
        id: sets
        pendingSetlistId: workspaceScreen.pendingSetlistId >= 0 ? workspaceScreen.pendingSetlistId : -1
        pendingSetlist: workspaceScreen.pendingSetlist
        selectionResetSignal: workspaceScreen.selectionResetSignal
        externalSelectionSignal: workspaceScreen.externalSelectionSignal
        onCreateRequested: initialOrganizationId => {
            const props = {}
            if (initialOrganizationId !== undefined && initialOrganizationId !== null)
                props.initialOrganizationId = initialOrganizationId
            AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/CreateEditSetlistDialog.qml", props)
        }
        onOpenSetIdChanged: workspaceScreen.syncPages()
    }
    Component { id: confirmation; ConfirmationDialog {} }
    Component { id: boardPage; SetsWorkspaceBoard { sets: workspaceScreen.sets; screen: workspaceScreen } }
    Component {
        id: detailPage
        SetWorkspaceDetailScreen { closeHandler: () => sets.closeSetDetail() }
    }

    function confirmDelete() {
        const ask = sets.deleteConfirmation()
        if (ask.count === 0)
            return
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && workspaceScreen) sets.deleteSelected() })
    }

    // One page for the board and a second for the open set list; another set list replaces
    // the page, since its key changes.
    function syncPages() {
        const id = sets.openSetId
        if (id < 0) {
            if (pages.depth > 1)
                pages.pop(null)
            return
        }
        if (pages.depth > 1 && pages.currentItem && pages.currentItem.setlistId === id)
            return
        const props = { setlistId: id, initialTitle: sets.openSetTitle, initialSummary: sets.openSetRecord,
                        isActive: Qt.binding(() => workspaceScreen.active) }
        if (pages.depth > 1)
            pages.replace(pages.currentItem, detailPage, props)
        else
            pages.push(detailPage, props)
    }

    StackView {
        id: pages
        objectName: "setsWorkspacePages"
        anchors.fill: parent
        initialItem: boardPage
        // The page went by a back key or its own close while the set was still open.
        onDepthChanged: if (depth === 1 && sets.openSetId >= 0) sets.closeSetDetail()
        Component.onCompleted: workspaceScreen.syncPages()
    }
}
