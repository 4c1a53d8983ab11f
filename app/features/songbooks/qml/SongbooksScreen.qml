import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Songs
import Melodeck.Songbooks

// The songbooks tab of the phone layout: the scope, search and sort over a two-column grid
// of covers; a tap opens the songbook's own page.
Rectangle {
    id: screen
    objectName: "songbooksScreen"

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    // The shell's tab bar covers this much of the screen's bottom.
    property real bottomInset: 64

    readonly property alias library: library
    readonly property var geometry: SongbookLayout.compactGrid(width - 40)

    color: AppTheme.pageBackground

    SongbookLibraryState {
        id: library
        workspace: false
        selectionResetSignal: screen.selectionResetSignal
        externalSelectionSignal: screen.externalSelectionSignal
        onCreateRequested: initialOrganizationId => {
            const props = {}
            if (initialOrganizationId !== undefined && initialOrganizationId !== null)
                props.initialOrganizationId = initialOrganizationId
            // Made from its file: it keeps working when the window switches layouts and
            // this screen goes.
            AppDialogs.showAppDialog("qrc:/Melodeck/Songbooks/CreateEditSongbookDialog.qml", props)
        }
    }
    Component { id: confirmation; ConfirmationDialog {} }
    Component { id: filterDialog; SongbookFilterDialog { withSearchScope: false } }

    function confirmDelete() {
        const ask = library.deleteConfirmation()
        if (ask.count === 0)
            return
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && screen) library.deleteSelected() })
    }
    function showFilters() {
        AppDialogs.showAppDialog(filterDialog, {
            initial: { sortField: library.sortField, sortOrder: library.sortAscending ? 0 : 1,
                       searchAuthor: false, searchLyrics: false }
        }).then(selection => { if (selection && screen) library.applySort(selection.sortField, selection.sortOrder) })
    }
    function pickScope() {
        OrganizationFilter.showOrganizationFilterDialog(screen, library.organizations, library.scope,
            Tr.t("songbooks.scope_picker_title"), { allLabel: Tr.t("songbooks.scope_all_title") })
            .then(choice => { if (choice && screen) library.setOrganizationScope(choice.organizationId) })
    }

    Column {
        id: header
        x: 20
        y: 16
        width: screen.width - 40
        spacing: 12
        Item {
            width: parent.width
            height: 48
            Column {
                spacing: 6
                AppText {
                    text: Tr.t("songbooks.all_songbooks")
                    textStyle: AppTextStyles.titleLarge
                }
                Loader {
                    sourceComponent: library.organizationsLoading ? chipSkeleton : chip
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                AppIconButton {
                    objectName: "compactSelectionToggle"
                    iconGlyph: library.isSelectionMode ? Glyphs.close : 0xEADC
                    active: library.isSelectionMode
                    handler: () => library.toggleSelectionMode()
                }
                AppIconButton {
                    objectName: "compactCreateSongbook"
                    iconGlyph: 0xE3D4
                    handler: library.canCreate ? () => library.requestCreate() : null
                }
            }
        }
        Item { width: 1; height: 22 }
        Row {
            width: parent.width
            spacing: 10
            AppSearchField {
                objectName: "compactSongbooksSearch"
                width: parent.width - 50
                hintText: library.searchHint
                text: library.searchQuery
                onEdited: text => library.setSearchQuery(text)
                showClear: text.length > 0
                clearHandler: () => { text = ""; library.setSearchQuery("") }
            }
            AppIconButton {
                objectName: "compactSongbooksFilter"
                size: 40
                iconGlyph: 0xE266
                handler: () => screen.showFilters()
            }
        }
        Row {
            height: 38
            AppFilterChip {
                objectName: "compactSortChip"
                label: library.sortChipLabel
                selected: true
                showSortDirection: true
                ascending: library.sortAscending
                handler: () => screen.showFilters()
            }
        }
    }
    Component {
        id: chip
        WorkspaceScopeChip {
            objectName: "compactScopeChip"
            label: library.scopeLabel
            kind: library.scopeKind
            imageUrl: library.scopeImageUrl
            tapHandler: library.organizationsFailed ? null : () => screen.pickScope()
        }
    }
    Component {
        id: chipSkeleton
        SkeletonAnimation { width: 132; height: 34; SkeletonBox { anchors.fill: parent; radius: 17 } }
    }

    AppPullToRefresh {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        refreshAction: () => new Promise(resolve => {
            const done = () => { library.refreshFinished.disconnect(done); resolve(true) }
            library.refreshFinished.connect(done)
            library.refresh()
        })
        Item {
            width: parent ? parent.width : 0
            height: library.bodyKind === "content" || library.bodyKind === "loading"
                    ? grid.height + 110 + screen.bottomInset : body.height
            Grid {
                id: grid
                x: 20
                visible: library.bodyKind === "content" || library.bodyKind === "loading"
                columns: 2
                rowSpacing: 16
                columnSpacing: 16
                Repeater {
                    model: library.bodyKind === "loading" ? 6 : 0
                    SkeletonAnimation {
                        width: screen.geometry.cardWidth
                        height: screen.geometry.cardHeight
                        SkeletonBox { anchors.fill: parent; radius: 16 }
                    }
                }
                Repeater {
                    model: library.bodyKind === "content" ? library.songbooks : []
                    SongbookCoverCard {
                        id: card
                        required property var modelData
                        objectName: "compactSongbookCard_" + modelData.id
                        width: screen.geometry.cardWidth
                        height: screen.geometry.cardHeight
                        title: modelData.name
                        coverIcon: modelData.coverIcon
                        coverColor: modelData.coverColor
                        coverImageUrl: modelData.coverImageUrl
                        organizationName: modelData.organizationName
                        isSelectionMode: library.isSelectionMode
                        isSelectable: modelData.editable
                        isSelected: modelData.selected
                        accentColor: Accent.primary
                        checkColor: AppTheme.maxContrast([Accent.primary])
                        tapHandler: () => library.tapSongbook(modelData.id)
                        longPressHandler: modelData.editable ? () => library.longPressSongbook(modelData.id) : null
                        footer: Component {
                            AppText {
                                readonly property string shown: library.songCounts[card.modelData.id] !== undefined
                                                                ? library.countText(card.modelData.id, true) : "..."
                                text: shown
                                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
                                // Reading the counts keeps the colour following them.
                                color: library.songCounts[card.modelData.id] !== undefined
                                       && library.countFailed(card.modelData.id) ? "#FF5555" : Qt.rgba(1, 1, 1, 0.8)
                            }
                        }
                    }
                }
            }
            EmptyStateWidget {
                objectName: "compactSongbooksError"
                anchors.fill: parent
                visible: library.bodyKind === "error"
                iconGlyph: Glyphs.error
                title: Tr.t("common.generic_error")
                message: library.errorMessage
                actionLabel: Tr.t("common.retry")
                actionHandler: () => library.retry()
            }
            EmptyStateWidget {
                objectName: "compactSongbooksNoResults"
                anchors.fill: parent
                visible: library.bodyKind === "noResults"
                iconGlyph: Icons.search
                title: Tr.t("songbooks.no_results")
                message: Tr.t("songbooks.no_match_query", { query: library.trimmedSearch })
            }
            EmptyStateWidget {
                objectName: "compactSongbooksEmpty"
                anchors.fill: parent
                visible: library.bodyKind === "empty"
                iconGlyph: 0xE0E6
                title: Tr.t("songbooks.no_songbooks_yet")
                message: Tr.t("songbooks.create_and_organize")
                actionLabel: library.canCreate ? Tr.t("dashboard.create_songbook") : ""
                actionHandler: library.canCreate ? () => library.requestCreate() : null
            }
        }
    }

    SelectionActionBar {
        objectName: "compactSongbooksSelectionBar"
        selectedCount: library.selectedCount
        isSelectionMode: library.isSelectionMode
        showWhenEmpty: false
        deleteHandler: () => screen.confirmDelete()
        bottomOffset: screen.bottomInset + 12
    }
}
