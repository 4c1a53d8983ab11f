import QtQuick
import Melodeck.Localization
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Viewer
import Melodeck.Songs
import Melodeck.Songbooks

// One songbook opened above the library like a book: the cover page with its actions, and
// the songs page with search, sort, search scope, selection and paging.
Rectangle {
    id: book
    objectName: "openedSongbookWorkspace"

    property var songbook
    property var songbookId: songbook ? songbook.id : 0
    property var closeHandler: null

    readonly property alias songbookState: opened
    readonly property var shown: opened.shownSongbook || songbook
    readonly property bool twoPages: Math.min(Window.width, Window.height) >= 600 || width >= 760
    readonly property bool compactCover: Math.min(Window.width, Window.height) < 600
                                         && (twoPages ? coverWidth : width) < 760
    readonly property real coverWidth: width >= 1100 ? 348 : 286

    color: "#0D0D1A"

    OpenedSongbookState {
        id: opened
        songbookId: book.songbookId
        songbook: book.songbook ? book.songbook.record : undefined
        pageSize: 30
        onCloseRequested: book.close()
        onSongOverlayRequested: (song, songId, songs) => SongPreviewOverlays.show(
            { song: song, songId: songId, songs: songs })
    }
    SongbookCopyHost { id: copyFlow; reviewWidth: 600 }
    SongbookScreenActions { id: actions; songbookState: opened; copyFlow: copyFlow; caller: book }

    function close() { if (book.closeHandler) book.closeHandler() }

    Item {
        id: frame
        anchors.fill: parent
        anchors.topMargin: book.twoPages ? 8 : 14
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
        readonly property real bookWidth: Math.min(width, 1320)

        Item {
            id: bookArea
            width: frame.bookWidth
            height: frame.height
            anchors.horizontalCenter: parent.horizontalCenter

            OpenedSongbookCoverPage {
                id: coverPage
                x: 0
                y: 0
                width: book.twoPages ? book.coverWidth : bookArea.width
                height: book.twoPages ? bookArea.height
                                      : Math.max(142, Math.min(166, bookArea.height * 0.32))
                compact: book.compactCover || !book.twoPages
                songbookState: opened
                shown: book.shown
                closeHandler: () => book.close()
                actionsHandler: anchor => actions.showActionsMenu(anchor)
            }
            Item {
                id: spine
                visible: book.twoPages
                x: coverPage.width
                width: 28
                height: bookArea.height
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 1
                    height: parent.height
                    color: Qt.rgba(1, 1, 1, 0.08)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 4
                    height: parent.height * 0.4
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
            }
            Rectangle {
                id: songsPage
                objectName: "openedSongbookSongsPage"
                x: book.twoPages ? coverPage.width + spine.width : 0
                y: book.twoPages ? 0 : coverPage.height + 12
                width: bookArea.width - x
                height: bookArea.height - y
                radius: 24
                color: "#15152B"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.06)

                Column {
                    id: controls
                    x: 18
                    y: 18
                    width: songsPage.width - 36
                    spacing: 12
                    WorkspaceSelectionControls {
                        objectName: "openedSongbookSelect"
                        visible: opened.mayEdit
                        selectionMode: opened.isSelectionMode
                        enterAction: () => opened.toggleSelectionMode()
                        cancelAction: () => { if (opened.isSelectionMode) opened.toggleSelectionMode() }
                        selectLabel: Tr.t("common.select")
                        cancelLabel: Tr.t("common.cancel")
                    }
                    Row {
                        width: parent.width
                        spacing: 12
                        AppSearchField {
                            id: search
                            objectName: "openedSongbookSearch"
                            width: parent.width - filterButton.width - 12
                            hintText: Tr.t("songbook.search_hint")
                            onEdited: text => opened.setSearchQuery(text)
                            showClear: opened.searchQuery.length > 0
                            clearHandler: () => { text = ""; opened.clearSearch() }
                            showMinLengthBadge: true
                            minLengthBadgeVisible: opened.showMinLengthHint
                            minLengthRemaining: opened.minLengthRemaining
                            Component.onCompleted: Qt.callLater(() => { if (search) text = opened.searchQuery })
                        }
                        WorkspaceHeaderFilterButton {
                            id: filterButton
                            objectName: "openedSongbookFilterButton"
                            label: opened.sortLabel
                            iconGlyph: opened.sortAscending ? Icons.sortAscending : Icons.sortDescending
                            active: !opened.filtersAtDefault
                            handler: () => actions.showFiltersPopover(filterButton)
                        }
                    }
                    SearchScopeFilterChips {
                        objectName: "openedSongbookScopeChips"
                        anchors.right: parent.right
                        width: parent.width
                        searchAuthor: opened.searchAuthor
                        searchLyrics: opened.searchLyrics
                        removeAuthorHandler: () => opened.removeSearchScope(true, false)
                        removeLyricsHandler: () => opened.removeSearchScope(false, true)
                    }
                }
                Rectangle {
                    id: divider
                    x: 0
                    y: controls.y + controls.height + 14
                    width: songsPage.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
                SongbookSongList {
                    x: 18
                    y: divider.y + 14
                    width: songsPage.width - 36
                    height: songsPage.height - y
                    songbook: opened
                    skeletonRows: 8
                    loadAhead: 600
                    endSpace: 110
                }
            }
        }

        SelectionActionBar {
            objectName: "openedSongbookSelectionBar"
            selectedCount: opened.selectedCount
            isSelectionMode: opened.isSelectionMode
            showWhenEmpty: true
            showLabels: false
            addToSetlistHandler: () => actions.addToSetlist()
            addToSongbookHandler: () => actions.moveSelected()
            addToSongbookLabel: Tr.t("songs.move")
            deleteHandler: () => actions.confirmRemove()
            deleteIcon: removeIcon
            bottomOffset: 24
        }
    }
}
