import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Library
import Melodeck.Songs
import Melodeck.Setlists

// One set list in the large layout, over the sets board: its header with the live, lyrics and
// overflow actions, the overview column beside the side pane of its songs (and one song's
// viewer) or its chat, and the bar that removes the selected songs. It closes only through
// `closeHandler`: the header's back, a deletion or an access loss.
Item {
    id: page
    objectName: "setWorkspaceDetail_" + setlistId

    property var setlistId: -1
    property string initialTitle
    property var initialSummary
    property bool isActive: false
    property var closeHandler: null

    readonly property alias detail: detail
    readonly property string viewKey: detail.viewKey
    readonly property bool loaded: viewKey === "set-workspace-detail-" + setlistId
    readonly property bool preview: viewKey === "set-workspace-detail-preview-" + setlistId

    function close() {
        if (page.closeHandler)
            page.closeHandler()
    }

    SetWorkspaceDetailScreenState {
        id: detail
        setlistId: page.setlistId
        initialSummary: page.initialSummary
        onCloseRequested: page.close()
    }
    ActiveSetlistDetailScope {
        setlistId: page.setlistId
        isActive: page.isActive
    }
    SetlistSongRowsModel {
        id: songRows
        setlistId: page.setlistId
        songs: detail.songs
        reorderable: detail.canEdit && page.loaded
        selectionMode: detail.isSelectionMode
        selectedIds: detail.selectedIds
        duration: 200
        onReorderRequested: (from, to) => detail.reorderSongs(from, to)
    }
    SongActions { id: songActions; caller: page }
    Component { id: confirmation; ConfirmationDialog {} }

    function confirm(ask, action) {
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && page) action() })
    }
    function edit() {
        AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/CreateEditSetlistDialog.qml", { setlist: detail.detail })
            .then(saved => { if (page) detail.editFinished(saved === true) })
    }
    function showAddSongs() {
        AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/AddSongsToSetlistDialog.qml", detail.addSongsArguments())
            .then(added => { if (added === true && page) detail.songsAdded() })
    }
    function editParticipants() {
        if (!detail.canEdit) {
            detail.showRestriction()
            return
        }
        const args = detail.participantDialogArguments()
        args.saveHandler = ids => new Promise(resolve => {
            const done = ok => { detail.participantsSaved.disconnect(done); resolve(ok) }
            detail.participantsSaved.connect(done)
            detail.saveParticipants(ids)
        })
        AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/AddParticipantDialog.qml", args)
    }
    function openHistory() {
        const stack = page.StackView.view
        if (stack && detail.liveAuditScreen.toString() !== "")
            stack.push(detail.liveAuditScreen, { setlistId: page.setlistId, title: detail.title,
                                                 useWorkspaceLayout: true })
    }

    WorkspaceContentScaffold {
        id: scaffold
        anchors.fill: parent
        headerLeftInset: 32
        headerRightInset: 32
        header: Component {
            WorkspaceHeader {
                objectName: "setWorkspaceDetailHeader"
                title: page.loaded || page.preview ? detail.title
                                                   : (page.initialTitle.length > 0 ? page.initialTitle : Tr.t("sets.title"))
                subtitle: page.viewKey === "set-workspace-detail-error" ? Tr.t("sets.load_error") : ""
                backAction: () => page.close()
                liveBadge: (page.loaded || page.preview) && detail.isLive && detail.liveBadge.toString() !== ""
                           ? badge : null
                actions: page.loaded || page.preview ? headerActions : null
            }
        }
        body: Component {
            Item {
                AppLoadingState {
                    objectName: "setWorkspaceDetailLoading"
                    anchors.centerIn: parent
                    visible: page.viewKey === "set-workspace-detail-loading"
                }
                EmptyStateWidget {
                    objectName: "setWorkspaceDetailError"
                    anchors.fill: parent
                    visible: page.viewKey === "set-workspace-detail-error"
                    iconGlyph: 0xE4E2
                    title: Tr.t("sets.load_error")
                    message: detail.errorMessage
                    actionLabel: Tr.t("common.retry")
                    actionHandler: () => detail.retry()
                }
                // The preview lays its body out without a height bound, above the fold.
                Item {
                    anchors.fill: parent
                    anchors.leftMargin: 32
                    anchors.rightMargin: 32
                    anchors.bottomMargin: 24
                    visible: page.loaded || page.preview
                    clip: true
                    SetWorkspaceDetailBody {
                        width: parent.width
                        height: page.preview ? implicitHeight : parent.height
                        unbounded: page.preview
                        availableHeight: parent.height
                        state: detail
                        overview: overviewPanel
                        skeletonPane: skeletonSidePane
                        songsPane: songsSidePane
                    }
                }
            }
        }
        selectionBar: page.loaded && detail.canEdit && !detail.isConversationOpen ? selectionBar : null
    }

    Component {
        id: badge
        Loader { source: detail.liveBadge }
    }
    Component {
        id: headerActions
        Row {
            spacing: 10
            AppButton {
                objectName: "setWorkspaceLive"
                visible: detail.isOrganizationSet
                label: detail.liveLabel
                iconGlyph: 0xE0F2
                buttonHeight: 44
                handler: detail.liveEnabled ? () => detail.openLive() : null
            }
            // Hidden while the set has no songs, its room kept: the live button beside it
            // does not move when the songs come.
            AppSecondaryButton {
                objectName: "setWorkspaceLyrics"
                opacity: detail.lyricsShown ? 1 : 0
                enabled: detail.lyricsShown
                Accessible.ignored: !detail.lyricsShown
                label: Tr.t("sets.present_lyrics")
                iconGlyph: 0xE654
                handler: detail.lyricsEnabled ? () => detail.presentLyrics() : null
            }
            SetWorkspaceOverflowButton {
                state: detail
                editHandler: () => page.edit()
                shareHandler: () => detail.share()
                historyHandler: () => page.openHistory()
                deleteHandler: () => page.confirm(detail.deleteConfirmation(), () => detail.deleteSetlist())
            }
        }
    }
    Component {
        id: overviewPanel
        SetOverviewPanel {
            state: detail
            addParticipantHandler: detail.isOrganizationSet
                                   ? () => page.preview ? detail.showRestriction() : page.editParticipants()
                                   : null
            removeParticipantHandler: page.loaded && detail.isMember
                                      ? userId => page.confirm(detail.removeParticipantConfirmation(userId),
                                                               () => detail.removeParticipant(userId))
                                      : null
        }
    }
    Component {
        id: skeletonSidePane
        SetDetailSidePaneNavigator {
            objectName: "setDetailSidePane_skeleton"
            state: detail
            content: Component {
                SetSongsPanelSkeleton { restrictedHandler: () => detail.showNoEditPermission() }
            }
        }
    }
    Component {
        id: songsSidePane
        SetDetailSidePaneNavigator {
            objectName: "setDetailSidePane_songs"
            state: detail
            content: Component {
                SetSongsPanel {
                    state: detail
                    rows: songRows
                    viewerScreen: detail.viewerScreen
                    addHandler: () => page.showAddSongs()
                    removeHandler: () => detail.removeOpenSong(songActions)
                }
            }
            chatPage: Component {
                SetlistConversationChatPane {
                    objectName: "setDetailChatPane_" + page.setlistId
                    setlist: detail.conversationSetlist
                    active: detail.isConversationOpen && page.isActive
                    title: Tr.t("chat.title")
                    closeHandler: () => detail.closeConversationPage()
                }
            }
        }
    }
    Component {
        id: selectionBar
        SelectionActionBar {
            objectName: "setWorkspaceSelectionBar"
            selectedCount: detail.selectedCount
            isSelectionMode: detail.isSelectionMode
            showWhenEmpty: false
            deleteLabel: Tr.t("common.remove")
            deleteHandler: () => detail.removeSelected(songActions)
            bottomOffset: 24
        }
    }
}
