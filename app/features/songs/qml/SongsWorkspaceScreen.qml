import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Library
import Melodeck.Viewer
import Melodeck.Songs

// The song library of the large layout: header with count, scope, search and the active
// search options, then the rows (with chapters when sorted by title), their loading,
// error, no-result and starter states, and the selection bar in selection mode.
Item {
    id: screen
    objectName: "songsWorkspaceScreen"

    // The main screen's inputs.
    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSongId: -1
    property int importResultsSignal: 0
    property var pendingImportId: -1
    property string pendingImportName
    property var pendingImportNotificationId: 0
    property var openImports: null
    property bool active: true

    readonly property alias screenState: songs
    property bool showRecentlyDeleted: false
    function closeImportResults() {
        importResults.source = ""
        importPoints.closeReview()
    }

    SongsImportPoints { id: importPoints }
    // Results asked for while the recently deleted songs are open take their place.
    RequestSignal {
        value: screen.importResultsSignal
        onRequested: if (screen.pendingImportId !== null && screen.pendingImportId >= 0
                         && importPoints.resultsScreen.toString() !== "") {
            screen.showRecentlyDeleted = false
            importResults.setSource(importPoints.resultsScreen, {
                importId: screen.pendingImportId, importName: screen.pendingImportName,
                notificationId: screen.pendingImportNotificationId,
                closeHandler: () => screen.closeImportResults()
            })
        }
    }

    function addSong() { addFlows.addSong(screenState.addSongRequest(false)) }
    AddSongFlows { id: addFlows; songs: screen.screenState; caller: screen }
    SongActions { id: songActions; caller: screen }

    function showSongPreview(song, songs, songEdited) {
        SongPreviewOverlays.show({ song: song, songs: songs, songEditedHandler: songEdited })
    }

    function openRecentlyDeleted() {
        songs.clearSelection()
        showRecentlyDeleted = true
    }

    RequestSignal {
        value: screen.selectionResetSignal
        onRequested: songs.clearSelection()
    }
    RequestSignal {
        value: screen.externalSelectionSignal
        onRequested: if (screen.pendingSongId !== null && screen.pendingSongId >= 0)
                         songs.openSongById(screen.pendingSongId)
    }

    WorkspaceContentScaffold {
        id: scaffold
        anchors.fill: parent
        headerLeftInset: 28
        headerRightInset: 28
        header: SongsWorkspaceHeader {
            songs: screen.screenState
            recentlyDeletedHandler: () => screen.openRecentlyDeleted()
            importHistoryHandler: !importPoints.historyAvailable ? null
                                  : screen.openImports ? screen.openImports : () => importPoints.openHistory()
            addSongHandler: songs.canAddSong ? () => screen.addSong() : null
        }
        // Every state of the list sits in one scroll view, so that a pull reloads the library
        // from any of them; the import's card and the states come before the rows.
        body: AppPullToRefreshListView {
            id: list
            objectName: "songsWorkspaceList"
            refreshAction: () => new Promise(resolve => {
                const done = () => { songs.refreshFinished.disconnect(done); resolve(true) }
                songs.refreshFinished.connect(done)
                songs.refreshLibrary()
            })
            model: songs.rows
            cacheBuffer: 200
            // Rows leaving the view serve the rows coming in: building one costs milliseconds.
            reuseItems: true
            // After the change: the footer's height follows loadingMore, and a request made
            // while the list lays it out would set it again inside its own binding.
            onContentYChanged: if (contentHeight > 0 && contentY - originY + height >= contentHeight - 700) Qt.callLater(songs.loadMore)
            onContentHeightChanged: if (contentHeight > 0 && contentY - originY + height >= contentHeight - 700) Qt.callLater(songs.loadMore)
            ListTopAnchor { view: list }
            // The rows keep the header's side margins.
            header: Column {
                x: 28
                width: list.width - 56
                SongsImportSection {
                    id: importTop
                    objectName: "songsImportSection"
                    width: parent.width
                    points: importPoints
                }
                Item { width: 1; height: importTop.height > 0 ? 14 : 0 }
                Item {
                    objectName: "songsListStates"
                    width: parent.width
                    // The states fill what the view has left below the import's card; the
                    // starter scrolls when it is taller.
                    height: songs.listMode === "rows" ? 0
                            : Math.max(list.height - y - list.topMargin,
                                       songs.listMode === "starter" && starter.item ? starter.item.height + 40 : 0)
                    visible: height > 0
                    Loader {
                        anchors.fill: parent
                        active: songs.listMode === "skeleton"
                        sourceComponent: SongsWorkspaceSkeleton {}
                    }
                    // The other states are made when they are shown: the library's first open
                    // would make them all otherwise.
                    Loader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 520)
                        active: songs.listMode === "error"
                        sourceComponent: EmptyStateWidget {
                            objectName: "songsErrorState"
                            iconGlyph: Glyphs.error
                            title: Tr.t("api_errors.generic")
                            message: songs.errorMessage
                            // A mouse cannot pull the list.
                            actionLabel: Tr.t("common.retry")
                            actionHandler: () => songs.refreshLibrary()
                        }
                    }
                    Loader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 520)
                        active: songs.listMode === "noResults"
                        sourceComponent: EmptyStateWidget {
                            objectName: "songsNoResults"
                            iconGlyph: Icons.search
                            title: Tr.t("songs.no_results")
                            message: Tr.t("songs.no_match_query", { query: songs.searchQuery })
                        }
                    }
                    Loader {
                        id: starter
                        width: parent.width
                        active: songs.listMode === "starter"
                        sourceComponent: WorkspaceStarterPanel {
                            objectName: "songsStarterPanel"
                            iconGlyph: 0xE340
                            title: Tr.t("songs.starter_title")
                            description: Tr.t("songs.starter_desc")
                            prominentActions: true
                            actions: [{ label: Tr.t("songs.starter_import"), icon: 0xE3D4,
                                        handler: songs.canAddSong ? () => screen.addSong() : null },
                                      { label: Tr.t("songs.starter_write"), icon: 0xE3B4,
                                        handler: songs.canAddSong && songs.editorAvailable ? () => addFlows.writeSong() : null }]
                            tiles: [{ title: Tr.t("songs.starter_tile_create_title"), description: Tr.t("songs.starter_tile_create_desc"), icon: 0xE3B4 },
                                    { title: Tr.t("songs.starter_tile_organize_title"), description: Tr.t("songs.starter_tile_organize_desc"), icon: 0xE0E2 },
                                    { title: Tr.t("songs.starter_tile_plan_title"), description: Tr.t("songs.starter_tile_plan_desc"), icon: 0xE6AA }]
                        }
                    }
                }
            }
            delegate: Column {
                id: entry
                x: 28
                // A row waiting in the pool is hidden, not only left out of the frame.
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                required property int index
                required property var songId
                required property string title
                required property string alternativeTitle
                required property string author
                required property string organizationLine
                required property string chapter
                required property string keyText
                required property string range
                required property string recordings
                required property var tagLabels
                required property int hiddenTagCount
                required property bool editable
                required property bool selected
                required property string badgeKey
                required property color badgeColor
                required property bool badgeTappable
                width: ListView.view.width - 56
                SongTitleChapterHeader {
                    visible: entry.chapter !== ""
                    height: visible ? implicitHeight : 0
                    width: parent.width
                    label: entry.chapter
                }
                SongWorkspaceRow {
                    objectName: "songWorkspaceRow"
                    width: parent.width
                    songTitle: entry.title
                    alternativeTitle: entry.alternativeTitle
                    author: entry.author
                    organizationLine: entry.organizationLine
                    keyText: entry.keyText
                    range: entry.range
                    recordings: entry.recordings
                    tagLabels: entry.tagLabels
                    hiddenTagCount: entry.hiddenTagCount
                    canEdit: entry.editable
                    isSelected: entry.selected
                    isSelectionMode: songs.isSelectionMode
                    badgeKey: entry.badgeKey
                    badgeColor: entry.badgeColor
                    badgeTappable: entry.badgeTappable
                    markReviewedHandler: () => importPoints.markReviewed(entry.songId)
                    rowTapHandler: () => songs.tapRow(entry.index)
                    rowLongPressHandler: () => songs.longPressRow(entry.index)
                }
            }
            footer: Item {
                width: ListView.view ? ListView.view.width : 0
                // The rows keep clear of the selection bar; a state fills the view instead.
                height: songs.listMode === "rows" ? (songs.loadingMore ? 66 : 0) + 110 : 0
                Loader {
                    active: songs.loadingMore
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    sourceComponent: AppWaveformLoader {}
                }
            }
        }
    }

    SelectionActionBar {
        objectName: "songsSelectionBar"
        selectedCount: songs.selectedCount
        isSelectionMode: songs.isSelectionMode
        showWhenEmpty: true
        showLabels: true
        addToSetlistHandler: () => songs.addSelectedToSetlist(songActions)
        canAddToSetlist: songs.canAddToSetlist
        addToSongbookHandler: () => songs.moveSelected(songActions)
        canAddToSongbook: songs.canAddToSongbook
        copyHandler: () => songs.copySelected(songActions)
        canCopy: songs.canCopy
        copyLabel: Tr.t("songs.copy_to_organization")
        deleteHandler: () => songs.deleteSelected(songActions)
        canDelete: songs.canDelete
        bottomOffset: 24
    }

    Loader {
        anchors.fill: parent
        active: screen.showRecentlyDeleted
        z: 20
        sourceComponent: RecentlyDeletedSongsScreen {
            workspaceLayout: true
            closeHandler: () => screen.showRecentlyDeleted = false
        }
    }

    // An import's results, as a page over the library and in front of any other page.
    Loader {
        id: importResults
        objectName: "songsImportResults"
        anchors.fill: parent
        z: 21
    }

    // Declared last so that it goes last: the rows' views still report to it while they go.
    SongsScreenState {
        id: songs
        previewInOverlay: true
        onSongPreviewRequested: (song, context, songEdited) => screen.showSongPreview(song, context, songEdited)
    }
}
