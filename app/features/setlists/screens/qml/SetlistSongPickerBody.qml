import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs
import Melodeck.Setlists

// The song picker's search, filters and list, shared by its dialog and its embedded panel.
Column {
    id: body

    property AddSongsToSetlistDialogState picker: null
    property real listHeight: 320
    // The panel always shows the framed filter button and the active-filter bar.
    property bool panelFilters: false

    readonly property string filterArea: panelFilters ? "bar" : picker.filterArea
    // Where the list starts, for a host that gives the list what height is left.
    readonly property real aboveListHeight: listArea.y

    spacing: 12

    function showFilterDialog() {
        AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/SongPickerFilterDialog.qml",
                                 { initialSelection: body.picker.filterSelection() })
            .then(selection => {
                if (body && body.picker && selection !== undefined && selection !== null)
                    body.picker.applyFilter(selection)
            })
    }

    Row {
        width: parent.width
        spacing: 10
        AppSearchField {
            id: search
            objectName: "songPickerSearch"
            width: parent.width - (filterButton.visible ? filterButton.width + 10 : 0)
            hintText: Tr.t("sets.song_picker_search_hint")
            showClear: body.picker.searchQuery !== ""
            showMinLengthBadge: true
            minLengthBadgeVisible: body.picker.showMinLengthHint
            minLengthRemaining: body.picker.minLengthRemaining
            clearHandler: () => {
                search.text = ""
                body.picker.setSearchQuery("")
                search.forceActiveFocus()
            }
            onEdited: text => body.picker.setSearchQuery(text)
        }
        AppIconButton {
            id: filterButton
            objectName: "songPickerFilterButton"
            visible: body.filterArea !== "none"
            anchors.verticalCenter: parent.verticalCenter
            size: 48
            iconGlyph: 0xE266
            borderColor: Qt.rgba(1, 1, 1, 0.14)
            handler: () => body.showFilterDialog()
        }
    }
    SongPickerActiveFilterChips {
        objectName: "songPickerActiveFilters"
        visible: body.filterArea === "bar"
        width: parent.width
        sortLabel: body.picker.sortLabel
        sortAscending: body.picker.sortAscending
        searchInAuthor: body.picker.searchAuthor
        searchInLyrics: body.picker.searchLyrics
        tags: body.picker.selectedTags
        sortTapHandler: () => body.showFilterDialog()
        authorRemovedHandler: () => body.picker.removeSearchScope(true, false)
        lyricsRemovedHandler: () => body.picker.removeSearchScope(false, true)
        tagRemovedHandler: tag => body.picker.removeTag(tag)
    }
    Flow {
        objectName: "songPickerLiveChips"
        visible: body.filterArea === "chips"
        width: parent.width
        spacing: 8
        AppFilterChip {
            label: body.picker.sortLabel
            selected: true
            showSortDirection: true
            ascending: body.picker.sortAscending
            handler: () => body.showFilterDialog()
        }
        AppFilterChip {
            label: Tr.t("songbook.search_in_author")
            selected: body.picker.searchAuthor
            handler: () => body.showFilterDialog()
        }
        AppFilterChip {
            label: Tr.t("songbook.search_in_lyrics")
            selected: body.picker.searchLyrics
            handler: () => body.showFilterDialog()
        }
    }
    Item {
        id: listArea
        width: parent.width
        height: body.listHeight

        EmptyStateWidget {
            objectName: "songPickerError"
            anchors.fill: parent
            visible: body.picker.listMode === "error"
            iconGlyph: 0xE4E2
            title: Tr.t("api_errors.generic")
            message: body.picker.errorMessage
        }
        Loader {
            width: parent.width
            active: body.picker.listMode === "loading"
            sourceComponent: AddSongsToSetlistSkeleton {}
        }
        EmptyStateWidget {
            objectName: "songPickerEmpty"
            anchors.fill: parent
            visible: body.picker.listMode === "empty"
            iconGlyph: body.picker.searchQuery !== "" ? Icons.search : 0xE340
            title: body.picker.emptyTitle
            message: body.picker.emptyMessage
        }
        ListView {
            id: list
            objectName: "songPickerList"
            anchors.fill: parent
            visible: body.picker.listMode === "rows"
            clip: true
            model: body.picker.rows
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            onMovementStarted: search.focus = false
            onContentYChanged: body.picker.listScrolled(contentY - originY, height, contentHeight)
            delegate: SongTile {
                required property int index
                required property var tile
                required property var songId
                objectName: "songPickerRow_" + songId
                width: ListView.view.width
                song: tile
                author: tile.author
                isSelectionMode: !body.picker.chatAttachment
                isSelected: body.picker.selectedIds.indexOf(songId) >= 0
                tapHandler: () => body.picker.toggleSong(index)
                trailing: body.picker.chatAttachment ? attachMark : null
                Component {
                    id: attachMark
                    AppIcon { glyph: Glyphs.caretRight; size: 16; color: "#8585A5" }
                }
            }
            footer: Item {
                width: ListView.view ? ListView.view.width : 0
                height: body.picker.isLoadingMore ? 56 : 0
                AppWaveformLoader {
                    visible: body.picker.isLoadingMore
                    anchors.centerIn: parent
                }
            }
        }
    }
}
