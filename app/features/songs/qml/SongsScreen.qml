import QtQuick
import QtQuick.Controls
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Library
import Melodeck.Organizations
import Melodeck.Songs

// The song library on small windows: title with the selection switch, scope and search,
// the songs as tiles (with chapters when sorted by title), their states, and the selection
// bar while songs are selected.
Rectangle {
    id: screen
    objectName: "songsScreen"

    // The main screen's inputs.
    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSongId: -1
    property bool active: true
    // Pushed on its own (from an empty songbook): a back button, no scope chip, no bottom bar.
    property bool standAlone: false
    // The phone layout's tab screens run under its 64-pixel bottom bar.
    property real bottomInset: standAlone ? 0 : 64

    readonly property alias screenState: songs
    property bool showRecentlyDeleted: false

    color: "#0D0D1A"

    function showScopePicker() {
        OrganizationFilter.showOrganizationFilterDialog(
                    screen, filters.organizations, songs.scopeOrganizationId,
                    Tr.t("songs.scope_picker_title"), { allLabel: Tr.t("songs.scope_all_title") })
            .then(result => {
                if (!result)
                    return
                const value = result.organizationId === undefined ? null : result.organizationId
                const current = songs.scopeOrganizationId === undefined ? null : songs.scopeOrganizationId
                if (value !== current)
                    songs.setOrganizationScope(value)
            })
    }
    function showFilterDialog() {
        AppDialogs.showAppDialog(filterDialog, {
            visibleTags: filters.visibleTags(),
            tagOrganizationId: filters.tagOrganizationId
        })
    }
    function showSongbookFilter() {
        AppDialogs.showAppDialog(songbookPicker, { choices: filters.songbookChoices(false) })
            .then(value => { if (value !== undefined && value !== null) filters.chooseSongbook(value) })
    }
    SongLibraryFilters { id: filters }
    Component { id: filterDialog; AllSongsFilterDialog {} }
    Component { id: songbookPicker; SongbookFilterPicker {} }

    RequestSignal {
        value: screen.selectionResetSignal
        onRequested: songs.clearSelection()
    }
    // The phone form leaves the requested song to the workspace; it only ends selection.
    RequestSignal {
        value: screen.externalSelectionSignal
        onRequested: songs.clearSelection()
    }

    Column {
        id: top
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 12
        Item {
            width: parent.width
            height: 44
            AppIconButton {
                id: backButton
                objectName: "songsBackButton"
                visible: screen.standAlone
                anchors.verticalCenter: parent.verticalCenter
                iconGlyph: Glyphs.caretLeft
                handler: () => { if (screen.StackView.view) screen.StackView.view.pop() }
            }
            Column {
                anchors.left: screen.standAlone ? backButton.right : parent.left
                anchors.leftMargin: screen.standAlone ? 12 : 0
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    text: Tr.t("songs.all_songs")
                    textStyle: AppTextStyles.titleLarge
                    color: "#F0F0FF"
                }
                AppText {
                    objectName: "songsCountLabel"
                    text: songs.songCount + " " + Tr.plural("songbooks.song", songs.songCount)
                    textStyle: AppTextStyles.bodySmall
                    color: "#B0B0CC"
                }
            }
            AppIconButton {
                id: addButton
                objectName: "songsAddButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconGlyph: 0xE3D4
                handler: songs.canAddSong ? () => addFlows.addSong(songs.addSongRequest(false)) : null
            }
            SongLibraryOverflowButton {
                id: overflow
                anchors.right: addButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                recentlyDeletedHandler: () => {
                    songs.clearSelection()
                    screen.showRecentlyDeleted = true
                }
                importHistoryHandler: importPoints.historyAvailable ? () => importPoints.openHistory() : null
            }
            AppIconButton {
                id: selectionToggle
                objectName: "songsSelectionToggle"
                anchors.right: overflow.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: songs.listMode === "rows"
                iconGlyph: songs.isSelectionMode ? Glyphs.close : 0xE186
                active: songs.isSelectionMode
                handler: () => songs.toggleSelectionMode()
            }
            AppIconButton {
                objectName: "songsSelectAllButton"
                anchors.right: selectionToggle.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: songs.listMode === "rows" && songs.isSelectionMode
                iconGlyph: 0xE186
                active: songs.isAllSelected
                child: songs.isSelectingAll && songs.showSelectAllProgress ? selectAllProgress : null
                handler: () => songs.toggleSelectAll()
                Component {
                    id: selectAllProgress
                    RotatingButtonIcon { glyph: Icons.refresh; size: 20; color: "white" }
                }
            }
        }
        AppLibraryScopeButton {
            id: scopeChip
            objectName: "songsScopeChip"
            visible: !screen.standAlone
            scope: songs.scopeOrganizationId
            organizations: filters.organizations
            allLabel: Tr.t("songs.scope_all_title")
            handler: () => screen.showScopePicker()
        }
        Row {
            width: parent.width
            spacing: 10
            AppSearchField {
                id: searchField
                objectName: "songsSearchField"
                width: parent.width - 50
                compactOnMobile: true
                hintText: songs.searchHint
                text: songs.searchQuery
                showClear: songs.searchQuery.length > 0
                // Typing goes on where it was after a clear.
                clearHandler: () => {
                    songs.clearSearch()
                    searchField.input.forceActiveFocus()
                }
                showMinLengthBadge: true
                minLengthBadgeVisible: songs.showSearchMinLengthHint
                minLengthRemaining: Math.max(0, 3 - songs.searchQuery.trim().length)
                onEdited: text => songs.setSearchQuery(text)
            }
            AppIconButton {
                objectName: "songsFilterButton"
                anchors.verticalCenter: parent.verticalCenter
                iconGlyph: 0xE266
                active: filters.filtersActive
                handler: () => screen.showFilterDialog()
            }
        }
        AllSongsActiveFilterChips {
            x: -16
            width: parent.width + 32
            height: 50
            chips: filters.chips
            editSortHandler: () => screen.showFilterDialog()
            removeAuthorHandler: () => songs.removeAuthorSearch()
            removeLyricsHandler: () => songs.removeLyricsSearch()
            removeTagHandler: tag => songs.removeTagFilter(tag)
            editSongbookHandler: () => screen.showSongbookFilter()
        }
    }

    SongsImportPoints { id: importPoints }

    // Every state of the list sits in one scroll view, so that a pull reloads the library
    // from any of them; the import's card and the states come before the rows.
    AppPullToRefreshListView {
        id: songsList
        objectName: "songsList"
        x: 16
        y: top.y + top.height + 12
        width: parent.width - 32
        height: parent.height - y
        refreshAction: () => new Promise(resolve => {
            const done = () => { songs.refreshFinished.disconnect(done); resolve(true) }
            songs.refreshFinished.connect(done)
            songs.refreshLibrary()
        })
        model: songs.rows
        spacing: 8
        cacheBuffer: 200
        // Rows leaving the view serve the rows coming in: building one costs milliseconds.
        reuseItems: true
        onContentYChanged: songs.listScrolled(contentY - originY, height, contentHeight)
        onContentHeightChanged: songs.listScrolled(contentY - originY, height, contentHeight)
        ListTopAnchor { view: songsList }
        header: Column {
            width: songsList.width
            SongsImportSection {
                id: importTop
                objectName: "songsImportSection"
                width: parent.width
                points: importPoints
            }
            Item { width: 1; height: importTop.height > 0 ? 12 : 0 }
            Item {
                objectName: "songsListStates"
                width: parent.width
                // The states fill what the view has left below the import's card.
                height: songs.listMode === "rows" ? 0 : Math.max(songsList.height - y - songsList.topMargin, 0)
                visible: height > 0
                Loader {
                    anchors.fill: parent
                    active: songs.listMode === "skeleton"
                    sourceComponent: SongsWorkspaceSkeleton {}
                }
                EmptyStateWidget {
                    objectName: "songsErrorState"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: songs.listMode === "error"
                    iconGlyph: Glyphs.error
                    title: Tr.t("api_errors.generic")
                    message: songs.errorMessage
                    // A mouse cannot pull the list.
                    actionLabel: Tr.t("common.retry")
                    actionHandler: () => songs.refreshLibrary()
                }
                // An empty list says why: the typed search, the songbook filter, or the library.
                EmptyStateWidget {
                    objectName: "songsEmptyState"
                    readonly property var panel: songs.emptyState
                    anchors.centerIn: parent
                    width: parent.width
                    visible: songs.listMode === "noResults" || songs.listMode === "starter"
                    iconGlyph: panel.icon === "setlist" ? 0xE6AA : panel.icon === "music" ? 0xE340 : Icons.search
                    title: panel.title || ""
                    message: panel.message || ""
                    actionLabel: panel.actionLabel || ""
                    actionHandler: panel.canAct ? () => addFlows.addSong(songs.addSongRequest(panel.kind === "songbook")) : null
                }
            }
        }
        delegate: Column {
            id: entry
            // A row waiting in the pool is hidden, not only left out of the frame.
            ListView.onPooled: visible = false
            ListView.onReused: visible = true
            required property int index
            required property var songId
            required property var tile
            required property string chapter
            required property string keyText
            required property bool editable
            required property bool selected
            required property string date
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
            SongTile {
                objectName: "songTile"
                width: parent.width
                song: entry.tile
                author: entry.tile.author
                displayKey: entry.keyText === "-" ? null : entry.keyText
                isSelectionMode: songs.isSelectionMode
                isSelectable: entry.editable
                isSelected: entry.selected
                showOrganization: true
                organizationMaxLines: 1
                personalLabel: Tr.t("common.personal")
                showAlternativeTitle: true
                tapHandler: () => songs.tapRow(entry.index)
                longPressHandler: entry.editable ? () => songs.longPressRow(entry.index) : null
                trailing: entry.date !== "" || entry.badgeKey !== "" ? dateAndBadge : null
                // The date, and under it the import badge; a review badge takes its own taps.
                Component {
                    id: dateAndBadge
                    Column {
                        spacing: 5
                        AppText {
                            anchors.right: parent.right
                            visible: entry.date !== ""
                            text: entry.date
                            textStyle: AppTextStyles.metadata("#8585A5", true)
                        }
                        SongStatusBadge {
                            objectName: "songTileBadge"
                            anchors.right: parent.right
                            visible: entry.badgeKey !== ""
                            label: entry.badgeKey !== "" ? Tr.t(entry.badgeKey) : ""
                            tint: entry.badgeColor
                            handler: entry.badgeTappable ? () => importPoints.markReviewed(entry.songId) : null
                        }
                    }
                }
            }
        }
        footer: Item {
            width: ListView.view ? ListView.view.width : 0
            // The rows keep clear of the selection bar; a state fills the view instead.
            height: songs.listMode === "rows" ? (songs.loadingMore ? 66 : 0) + 110 + screen.bottomInset : 0
            AppWaveformLoader {
                visible: songs.loadingMore
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
            }
        }
    }

    SelectionActionBar {
        objectName: "songsSelectionBar"
        selectedCount: songs.selectedCount
        isSelectionMode: songs.isSelectionMode
        showWhenEmpty: false
        showLabels: false
        addToSetlistHandler: () => songs.addSelectedToSetlist(songActions)
        canAddToSetlist: songs.canAddToSetlist
        addToSongbookHandler: () => songs.moveSelected(songActions)
        canAddToSongbook: songs.canAddToSongbook
        copyHandler: () => songs.copySelected(songActions)
        canCopy: songs.canCopy
        deleteHandler: () => songs.deleteSelected(songActions)
        canDelete: songs.canDelete
        bottomOffset: screen.bottomInset + 12
    }

    Loader {
        anchors.fill: parent
        active: screen.showRecentlyDeleted
        z: 20
        sourceComponent: RecentlyDeletedSongsScreen {
            workspaceLayout: false
            closeHandler: () => screen.showRecentlyDeleted = false
        }
    }

    SongActions { id: songActions; caller: screen }
    AddSongFlows { id: addFlows; songs: screen.screenState; caller: screen }

    // Declared last so that it goes last: the rows' views still report to it while they go.
    SongsScreenState { id: songs }
}
