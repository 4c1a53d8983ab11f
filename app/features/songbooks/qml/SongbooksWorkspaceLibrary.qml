import QtQuick
import Melodeck.Localization
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations
import Melodeck.Songs
import Melodeck.Songbooks

// The library page of the songbooks workspace: header, the featured songbook, the grid and
// the selection bar, or the error, no-results and starter panels.
WorkspaceContentScaffold {
    id: page
    objectName: "songbooksWorkspaceLibrary"

    property var library
    property var screen

    readonly property string kind: library.bodyKind
    readonly property real sideInset: 32

    headerLeftInset: sideInset
    headerRightInset: sideInset
    readonly property bool selecting: library.isSelectionMode

    refreshAction: () => new Promise(resolve => {
        const done = () => { library.refreshFinished.disconnect(done); resolve(true) }
        library.refreshFinished.connect(done)
        library.refresh()
    })

    header: Component {
        WorkspaceHeader {
            title: Tr.t("songbooks.all_songbooks")
            stackActionsWhenNarrow: true
            subtitleElement: Component {
                AnimatedCountLabel {
                    key: "songbooks.songbook_label"
                    count: page.library.count
                    numberObjectName: "songbookCount"
                    textStyle: AppTextStyles.bodyMedium
                    color: AppTheme.textSecondary
                }
            }
            bottomElement: page.library.showControls ? null : page.scopeOnly
            actions: Component {
                Row {
                    spacing: 10
                    WorkspaceSelectionControls {
                        visible: page.library.showControls
                        anchors.verticalCenter: parent.verticalCenter
                        selectionMode: page.library.isSelectionMode
                        enterAction: () => page.library.toggleSelectionMode()
                        cancelAction: () => { if (page.library.isSelectionMode) page.library.toggleSelectionMode() }
                        selectLabel: Tr.t("common.select")
                        cancelLabel: Tr.t("common.cancel")
                    }
                    AppButton {
                        objectName: "createSongbookButton"
                        label: Tr.t("songbooks.create_button")
                        iconGlyph: 0xE3D4
                        buttonHeight: 44
                        handler: page.library.canCreate ? () => page.library.requestCreate() : null
                    }
                }
            }
            inlineControls: page.library.showControls ? page.inline : null
        }
    }

    readonly property Component scopeOnly: Component {
        WorkspaceScopeChip {
            id: chip
            label: page.library.scopeLabel
            kind: page.library.scopeKind
            imageUrl: page.library.scopeImageUrl
            tapHandler: () => page.pickScope(chip)
        }
    }
    readonly property Component inline: Component {
        WorkspaceHeaderInlineControls {
            leading: Component {
                WorkspaceScopeChip {
                    id: chip
                    objectName: "songbooksScopeChip"
                    label: page.library.scopeLabel
                    kind: page.library.scopeKind
                    imageUrl: page.library.scopeImageUrl
                    tapHandler: () => page.pickScope(chip)
                }
            }
            searchField: Component {
                AppSearchField {
                    objectName: "songbooksSearchField"
                    hintText: page.library.searchHint
                    text: page.library.searchQuery
                    onEdited: text => page.library.setSearchQuery(text)
                    showClear: text.length > 0
                    clearHandler: () => { text = ""; page.library.clearSearch() }
                    showMinLengthBadge: true
                    minLengthBadgeVisible: page.library.minLengthRemaining > 0
                    minLengthRemaining: page.library.minLengthRemaining
                }
            }
            trailingControls: [
                Component {
                    WorkspaceHeaderFilterButton {
                        id: sortButton
                        objectName: "songbooksSortButton"
                        label: page.library.sortLabel
                        iconGlyph: page.library.sortAscending ? Icons.sortAscending : Icons.sortDescending
                        active: page.library.sortActive
                        handler: () => SongbookMenus.showLibrarySortMenu(
                                     sortButton, page.library.sortField, page.library.sortAscending ? 0 : 1)
                                     .then(choice => { if (choice) page.library.applySort(choice.field, choice.order) })
                    }
                }
            ]
        }
    }

    function pickScope(anchor) {
        OrganizationFilter.showOrganizationFilterPopupMenu(anchor, page, library.organizations,
            library.scope, Tr.t("songbooks.scope_picker_title"),
            { allLabel: Tr.t("songbooks.scope_all_title") })
            .then(choice => { if (choice && page.library) page.library.setOrganizationScope(choice.organizationId) })
    }

    selectionBar: Component {
        Item {
            SelectionActionBar {
                objectName: "songbooksSelectionBar"
                selectedCount: page.library.selectedCount
                isSelectionMode: page.library.isSelectionMode
                showWhenEmpty: true
                showLabels: true
                deleteHandler: () => page.screen.confirmDelete()
            }
        }
    }

    // Body.
    Item {
        x: page.sideInset
        width: parent ? parent.width - 2 * page.sideInset : 0
        height: page.kind === "content" ? content.height : page.height * 0.6
        EmptyStateWidget {
            objectName: "songbooksError"
            anchors.fill: parent
            visible: page.kind === "error"
            iconGlyph: Glyphs.error
            title: Tr.t("api_errors.generic")
            message: page.library.errorMessage
            // A mouse cannot pull the page to refresh it.
            actionLabel: Tr.t("common.retry")
            actionHandler: () => page.library.retry()
        }
        EmptyStateWidget {
            objectName: "songbooksNoResults"
            anchors.fill: parent
            visible: page.kind === "noResults"
            iconGlyph: Icons.search
            title: Tr.t("songbooks.no_results")
            message: Tr.t("songbooks.no_match_query", { query: page.library.trimmedSearch })
        }
        WorkspaceStarterPanel {
            objectName: "songbooksStarter"
            visible: page.kind === "starter"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 40, 900)
            iconGlyph: 0xE0E6
            title: Tr.t("songbooks.starter_title")
            description: Tr.t("songbooks.starter_desc")
            primaryAction: ({ label: Tr.t("dashboard.create_songbook"), icon: 0xE3D4,
                              handler: page.library.canCreate ? () => page.library.requestCreate() : null })
            tiles: [
                { title: Tr.t("songbooks.starter_tile_cover_title"), description: Tr.t("songbooks.starter_tile_cover_desc"), icon: 0xE2CA },
                { title: Tr.t("songbooks.starter_tile_collect_title"), description: Tr.t("songbooks.starter_tile_collect_desc"), icon: 0xE33C },
                { title: Tr.t("songbooks.starter_tile_open_title"), description: Tr.t("songbooks.starter_tile_open_desc"), icon: 0xE0E6 }
            ]
        }
        Column {
            id: content
            visible: page.kind === "content"
            width: parent.width
            spacing: 0

            Item {
                width: parent.width
                height: page.selecting ? 0 : desk.height
                clip: true
                opacity: page.selecting ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: Motion.ms(280) } }
                Behavior on height { NumberAnimation { duration: Motion.ms(280) } }
                SongbooksLibraryDesk {
                    id: desk
                    width: parent.width
                    library: page.library
                }
            }
            Item { width: 1; height: page.selecting ? 4 : 24; Behavior on height { NumberAnimation { duration: Motion.ms(280) } } }
            Row {
                width: parent.width
                spacing: 14
                AppText {
                    id: collectionTitle
                    text: Tr.t("songbooks.collection")
                    textStyle: AppTextStyles.titleSmall
                }
                Rectangle {
                    anchors.verticalCenter: collectionTitle.verticalCenter
                    width: parent.width - collectionTitle.width - 14
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.08)
                }
            }
            Item { width: 1; height: 16 }
            SongbookLibraryGrid {
                width: parent.width
                library: page.library
            }
            Item { width: 1; height: 110 }
        }
    }
}
