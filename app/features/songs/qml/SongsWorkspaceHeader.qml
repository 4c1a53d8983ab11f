import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations
import Melodeck.Songs

// The workspace's header: title and count, the selection controls and the add button, then
// the scope chip, the search field and where the search looks.
WorkspaceHeader {
    id: header

    property SongsScreenState songs: null
    property var recentlyDeletedHandler: null
    property var importHistoryHandler: null
    property var addSongHandler: null

    // A new scope only; the same one again changes nothing.
    function showScopeMenu(anchor) {
        OrganizationFilter.showOrganizationFilterPopupMenu(
                    anchor, header, filters.organizations, header.songs.scopeOrganizationId,
                    Tr.t("songs.scope_picker_title"), { allLabel: Tr.t("songs.scope_all_title") })
            .then(result => {
                if (!result)
                    return
                const value = result.organizationId === undefined ? null : result.organizationId
                const current = header.songs.scopeOrganizationId
                if (value !== (current === undefined ? null : current))
                    header.songs.setOrganizationScope(value)
            })
    }

    function showSongbookMenu(anchor) {
        const choices = filters.songbookChoices(true)
        const holders = []
        const options = choices.map(choice => {
            const option = { value: choice.value, label: choice.label }
            if (choice.kind === "songbook") {
                const holder = songbookLeading.createObject(anchor, { choice: choice, side: 24 })
                holders.push(holder)
                option.leading = holder.leading
            } else {
                option.icon = choice.kind === "unfiled" ? 0xE6AA : 0xE758
            }
            return option
        })
        const current = choices.find(choice => choice.selected)
        AppMenus.showAppSelectionPopupMenu(anchor, current ? current.value : "all",
                                           [{ title: Tr.t("songs.filter_by_songbook_title"), options: options }],
                                           { width: 300, anchorAlignment: "start", applyOnOptionPressed: true })
            .then(value => {
                holders.forEach(holder => holder.destroy())
                if (value !== undefined && value !== null)
                    filters.chooseSongbook(value)
            })
    }

    // Under its button, inside the root navigator's overlay; nothing opens without either.
    function showFiltersPopover(anchor) {
        const overlay = NavigatorKey.navigator
        if (!anchor || !overlay || !anchor.visible || anchor.width <= 0)
            return
        const corner = anchor.mapToItem(overlay, 0, 0)
        const placement = filters.popoverPlacement(Qt.rect(corner.x, corner.y, anchor.width, anchor.height),
                                                   Qt.size(overlay.width, overlay.height))
        AppDialogs.showAppDialog(filtersPopover, {
            placement: placement,
            availableTags: filters.visibleTags(),
            organizationId: filters.tagOrganizationId
        }, { barrierColor: "transparent" })
    }

    SongLibraryFilters { id: filters }
    Component { id: songbookLeading; SongbookLeadingFactory {} }
    Component { id: filtersPopover; SongsWorkspaceFiltersPopover {} }

    title: Tr.t("songs.all_songs")
    // The count rolls to each new value; while the first page loads it is the last one known.
    subtitleElement: Row {
        objectName: "songsCountLabel"
        height: 20
        spacing: 4
        AnimatedNumbers {
            objectName: "songsCount"
            anchors.verticalCenter: parent.verticalCenter
            value: header.songs.songCount
            mode: 2
            speed: 2
            alignment: Qt.AlignHCenter
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
        }
        AppText {
            objectName: "songsCountNoun"
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.plural("songbooks.song", header.songs.songCount)
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
        }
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
            importHistoryHandler: header.importHistoryHandler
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
            organizations: filters.organizations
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
                organizations: filters.organizations
                handler: () => header.showScopeMenu(inlineChip)
            }
            trailingControls: [
                Component {
                    WorkspaceHeaderFilterButton {
                        id: songbookButton
                        objectName: "songbookFilterButton"
                        label: filters.songbookLabel
                        iconGlyph: 0xE758
                        active: filters.songbookActive
                        handler: () => header.showSongbookMenu(songbookButton)
                    }
                },
                Component {
                    WorkspaceHeaderFilterButton {
                        id: filtersButton
                        objectName: "songsFiltersButton"
                        label: filters.sortLabel
                        iconGlyph: filters.ascending ? Icons.sortAscending : Icons.sortDescending
                        active: filters.filtersActive
                        handler: () => header.showFiltersPopover(filtersButton)
                    }
                }
            ]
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
