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
    RequestSignal {
        value: screen.importResultsSignal
        onRequested: if (screen.pendingImportId !== null && screen.pendingImportId >= 0
                         && importPoints.resultsScreen.toString() !== "")
            importResults.setSource(importPoints.resultsScreen, {
                importId: screen.pendingImportId, importName: screen.pendingImportName,
                notificationId: screen.pendingImportNotificationId,
                closeHandler: () => screen.closeImportResults()
            })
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
        body: Item {
            SongsImportSection {
                id: importTop
                objectName: "songsImportSection"
                x: 28
                width: parent.width - 56
                points: importPoints
            }
            Item {
                id: body
                // The rows keep the header's side margins.
                x: 28
                y: importTop.height > 0 ? importTop.height + 14 : 0
                width: parent.width - 56
                height: parent.height - y

                Loader {
                    anchors.fill: parent
                    active: songs.listMode === "skeleton"
                    sourceComponent: SongsWorkspaceSkeleton {}
                }
                // The other states are made when they are shown: the library's first open
                // would make them all otherwise.
                Loader {
                    anchors.fill: parent
                    active: songs.listMode === "error"
                    sourceComponent: AppErrorState {
                        objectName: "songsErrorState"
                        message: songs.errorMessage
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
                    anchors.fill: parent
                    active: songs.listMode === "starter"
                    sourceComponent: Flickable {
                        contentHeight: starter.height + 40
                        clip: true
                        WorkspaceStarterPanel {
                            id: starter
                            objectName: "songsStarterPanel"
                            width: parent.width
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
                ListView {
                    id: list
                    objectName: "songsWorkspaceList"
                    anchors.fill: parent
                    visible: songs.listMode === "rows"
                    clip: true
                    model: songs.rows
                    cacheBuffer: 200
                    // Rows leaving the view serve the rows coming in: building one costs milliseconds.
                    reuseItems: true
                    boundsBehavior: Flickable.StopAtBounds
                    // After the change: the footer's height follows loadingMore, and a request made
                    // while the list lays it out would set it again inside its own binding.
                    onContentYChanged: if (contentHeight > 0 && contentY + height >= contentHeight - 700) Qt.callLater(songs.loadMore)
                    onContentHeightChanged: if (contentHeight > 0 && contentY + height >= contentHeight - 700) Qt.callLater(songs.loadMore)
                    delegate: Column {
                        id: entry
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
                        width: ListView.view.width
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
                        height: (songs.loadingMore ? 66 : 0) + 110
                        Loader {
                            active: songs.loadingMore
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 22
                            sourceComponent: AppWaveformLoader {}
                        }
                    }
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

    // An import's results, as a page over the library.
    Loader {
        id: importResults
        objectName: "songsImportResults"
        anchors.fill: parent
        z: 20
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

    // Declared last so that it goes last: the rows' views still report to it while they go.
    SongsScreenState {
        id: songs
        previewInOverlay: true
        onSongPreviewRequested: (song, context, songEdited) => screen.showSongPreview(song, context, songEdited)
    }
}
