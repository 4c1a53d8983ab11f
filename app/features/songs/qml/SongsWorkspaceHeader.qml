import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Songs

// The workspace's header: title and count, the selection controls and the add button, then
// the scope chip, the search field and where the search looks.
WorkspaceHeader {
    id: header

    property SongsScreenState songs: null
    property var recentlyDeletedHandler: null
    property var addSongHandler: null

    function showScopeMenu(anchor) {
        const choices = header.songs.scopeChoices()
        const items = choices.map((choice, index) => ({ value: index, label: choice.label }))
        AppMenus.showAppActionPopupMenu(anchor, items).then(index => {
            if (index === undefined || index === null || index < 0 || index >= choices.length)
                return
            const value = choices[index].value
            const current = header.songs.scopeOrganizationId
            if ((value === undefined ? null : value) !== (current === undefined ? null : current))
                header.songs.setOrganizationScope(value === undefined ? null : value)
        })
    }

    title: Tr.t("songs.all_songs")
    subtitleElement: AppText {
        objectName: "songsCountLabel"
        height: 20
        verticalAlignment: Text.AlignVCenter
        text: header.songs.songCount + " " + Tr.plural("songbooks.song", header.songs.songCount)
        textStyle: AppTextStyles.bodySmall
        color: "#B0B0CC"
    }
    stackActionsWhenNarrow: true
    actions: Row {
        spacing: 10
        WorkspaceSelectionControls {
            visible: header.songs.showFullControls
            selectionMode: header.songs.isSelectionMode
            enterAction: () => header.songs.toggleSelectionMode()
            cancelAction: () => header.songs.toggleSelectionMode()
            selectAllAction: () => header.songs.toggleSelectAll()
            selectLabel: Tr.t("common.select")
            selectAllLabel: Tr.t("common.select_all")
            cancelLabel: Tr.t("common.cancel")
            allSelected: header.songs.isAllSelected
            selectingAll: header.songs.isSelectingAll && header.songs.showSelectAllProgress
        }
        SongLibraryOverflowButton {
            recentlyDeletedHandler: header.recentlyDeletedHandler
        }
        AppButton {
            objectName: "addSongButton"
            label: Tr.t("songs.add_song_button")
            iconGlyph: 0xE3D4
            iconSize: 18
            fontSize: 16
            buttonHeight: 44
            handler: header.addSongHandler
        }
    }
    bottomElement: header.songs.showFullControls ? null : scopeOnly
    inlineControls: header.songs.showFullControls ? inline : null

    Component {
        id: scopeOnly
        SongsScopeChip {
            id: chip
            x: -3
            scope: header.songs.scopeOrganizationId
            label: header.songs.scopeLabel
            handler: () => header.showScopeMenu(chip)
        }
    }
    Component {
        id: inline
        WorkspaceHeaderInlineControls {
            width: header.width
            leading: SongsScopeChip {
                id: inlineChip
                objectName: "songsScopeChip"
                scope: header.songs.scopeOrganizationId
                label: header.songs.scopeLabel
                handler: () => header.showScopeMenu(inlineChip)
            }
            searchField: AppSearchField {
                id: searchField
                objectName: "songsSearchField"
                hintText: header.songs.searchHint
                text: header.songs.searchQuery
                showClear: header.songs.searchQuery.length > 0
                // Typing goes on where it was after a clear.
                clearHandler: () => {
                    header.songs.clearSearch()
                    searchField.input.forceActiveFocus()
                }
                showMinLengthBadge: true
                minLengthBadgeVisible: header.songs.showSearchMinLengthHint
                minLengthRemaining: Math.max(0, 3 - header.songs.searchQuery.trim().length)
                onEdited: text => header.songs.setSearchQuery(text)
            }
            bottomElement: SearchScopeFilterChips {
                objectName: "songsScopeChips"
                width: header.width
                searchAuthor: header.songs.searchAuthor
                searchLyrics: header.songs.searchLyrics
                tags: header.songs.filterTags
                removeAuthorHandler: () => header.songs.removeAuthorSearch()
                removeLyricsHandler: () => header.songs.removeLyricsSearch()
                removeTagHandler: tag => header.songs.removeTagFilter(tag)
            }
        }
    }
}
