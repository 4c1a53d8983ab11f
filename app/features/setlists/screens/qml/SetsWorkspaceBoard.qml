import QtQuick
import Melodeck.Localization
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations
import Melodeck.Setlists

// The board page of the set-lists workspace: the header with the count, selection, create,
// scope, search and date filter, then the upcoming, unscheduled and past sections, or the
// skeleton, error, no-results and starter panels, and the selection bar.
WorkspaceContentScaffold {
    id: page
    objectName: "setsWorkspaceBoard"

    property var sets
    property var screen

    readonly property string kind: sets.bodyKind
    readonly property real sideInset: 32

    headerLeftInset: sideInset
    headerRightInset: sideInset

    refreshAction: () => new Promise(resolve => {
        const done = () => { sets.refreshFinished.disconnect(done); resolve(true) }
        sets.refreshFinished.connect(done)
        sets.refresh()
    })

    header: Component {
        WorkspaceHeader {
            title: Tr.t("sets.title")
            stackActionsWhenNarrow: true
            subtitleElement: Component {
                AnimatedCountLabel {
                    key: "sets.set_label"
                    count: page.sets.visibleCount
                    numberObjectName: "setsWorkspaceCount"
                    textStyle: AppTextStyles.bodyMedium
                    color: AppTheme.textSecondary
                }
            }
            bottomElement: page.sets.showControls ? null : page.scopeOnly
            actions: Component {
                Row {
                    spacing: 10
                    WorkspaceSelectionControls {
                        visible: page.sets.showControls
                        anchors.verticalCenter: parent.verticalCenter
                        selectionMode: page.sets.isSelectionMode
                        enterAction: () => page.sets.toggleSelectionMode()
                        cancelAction: () => { if (page.sets.isSelectionMode) page.sets.toggleSelectionMode() }
                        selectLabel: Tr.t("common.select")
                        cancelLabel: Tr.t("common.cancel")
                    }
                    AppButton {
                        objectName: "setsWorkspaceCreate"
                        label: Tr.t("sets.create_setlist")
                        iconGlyph: 0xE3D4
                        buttonHeight: 44
                        handler: page.sets.canCreate ? () => page.sets.requestCreate() : null
                    }
                }
            }
            inlineControls: page.sets.showControls ? page.inline : null
        }
    }

    readonly property Component scopeOnly: Component {
        WorkspaceScopeChip {
            id: chip
            objectName: "setsWorkspaceScopeChip"
            label: page.sets.scopeLabel
            kind: page.sets.scopeKind
            imageUrl: page.sets.scopeImageUrl
            tapHandler: () => page.pickScope(chip)
        }
    }
    readonly property Component inline: Component {
        WorkspaceHeaderInlineControls {
            leading: Component {
                WorkspaceScopeChip {
                    id: chip
                    objectName: "setsWorkspaceScopeChip"
                    label: page.sets.scopeLabel
                    kind: page.sets.scopeKind
                    imageUrl: page.sets.scopeImageUrl
                    tapHandler: () => page.pickScope(chip)
                }
            }
            searchField: Component {
                AppSearchField {
                    objectName: "setsWorkspaceSearch"
                    hintText: page.sets.searchHint
                    text: page.sets.searchText
                    onEdited: text => page.sets.setSearchText(text)
                    showClear: text.trim().length > 0
                    clearHandler: () => { text = ""; page.sets.clearSearch() }
                    showMinLengthBadge: true
                    minLengthBadgeVisible: page.sets.minLengthRemaining > 0
                    minLengthRemaining: page.sets.minLengthRemaining
                }
            }
            trailingControls: [
                Component {
                    WorkspaceHeaderFilterButton {
                        id: filterButton
                        objectName: "setsWorkspaceDateFilter"
                        label: page.sets.dateFilterLabel
                        iconGlyph: 0xE266
                        active: page.sets.dateFilter !== "all"
                        handler: () => page.pickDateFilter(filterButton)
                    }
                }
            ]
        }
    }

    function pickScope(anchor) {
        OrganizationFilter.showOrganizationFilterPopupMenu(anchor, page, sets.organizations,
            sets.scope, Tr.t("sets.scope_picker_title"), { allLabel: Tr.t("sets.scope_all_title") })
            .then(choice => { if (choice && page.sets) page.sets.setOrganizationScope(choice.organizationId) })
    }
    function pickDateFilter(anchor) {
        const options = sets.dateFilterOptions()
        AppMenus.showAppSelectionPopupMenu(anchor, sets.dateFilter,
                                           [{ title: Tr.t("sets.show"), options: options }],
                                           { width: 260, anchorAlignment: "end", applyOnOptionPressed: true })
            .then(value => { if (value !== undefined && value !== null && page.sets) page.sets.setDateFilter(value) })
    }

    selectionBar: Component {
        Item {
            SelectionActionBar {
                objectName: "setsWorkspaceSelectionBar"
                selectedCount: page.sets.selectedCount
                isSelectionMode: page.sets.isSelectionMode
                showWhenEmpty: true
                showLabels: true
                deleteHandler: () => page.screen.confirmDelete()
            }
        }
    }

    // Body.
    Item {
        id: body
        x: page.sideInset
        width: parent ? parent.width - 2 * page.sideInset : 0
        height: page.kind === "sections" ? content.height : page.height * 0.6

        // The fade-in replays whenever the body changes kind.
        property string shownKey: page.sets.contentKey
        onShownKeyChanged: { body.opacity = 0; fadeIn.restart() }
        NumberAnimation { id: fadeIn; target: body; property: "opacity"; to: 1; duration: Motion.ms(260) }

        Loader {
            anchors.fill: parent
            active: page.kind === "skeleton"
            sourceComponent: SkeletonAnimation {
                objectName: "setsWorkspaceSkeleton"
                Grid {
                    width: parent.width
                    columns: page.sets.columnsForWidth(width)
                    spacing: 16
                    Repeater {
                        model: 6
                        SkeletonBox {
                            width: (parent.width - (parent.columns - 1) * 16) / parent.columns
                            height: 160
                            radius: 18
                        }
                    }
                }
            }
        }
        // The other states are made when they are shown: the board's first open would make
        // them all otherwise.
        Loader {
            anchors.fill: parent
            active: page.kind === "error"
            sourceComponent: EmptyStateWidget {
                objectName: "setsWorkspaceError"
                iconGlyph: 0xE4E0
                title: Tr.t("common.generic_error")
                message: page.sets.errorMessage
                // A mouse cannot pull the page to refresh it.
                actionLabel: Tr.t("common.retry")
                actionHandler: () => page.sets.retry()
            }
        }
        Loader {
            anchors.fill: parent
            active: page.kind === "noResults"
            sourceComponent: EmptyStateWidget {
                objectName: "setsWorkspaceNoResults"
                iconGlyph: Icons.search
                title: Tr.t("sets.no_results")
                message: Tr.t("sets.no_match_query")
            }
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 40, 900)
            active: page.kind === "starter"
            sourceComponent: WorkspaceStarterPanel {
                objectName: "setsWorkspaceStarter"
                iconGlyph: 0xE108
                title: Tr.t("sets.starter_title")
                description: Tr.t("sets.starter_desc")
                primaryAction: ({ label: Tr.t("sets.create_setlist"), icon: 0xE3D4,
                                  handler: page.sets.canCreate ? () => page.sets.requestCreate() : null })
                tiles: [
                    { title: Tr.t("sets.starter_tile_date_title"), description: Tr.t("sets.starter_tile_date_desc"), icon: 0xE108 },
                    { title: Tr.t("sets.starter_tile_songs_title"), description: Tr.t("sets.starter_tile_songs_desc"), icon: 0xE340 },
                    { title: Tr.t("sets.starter_tile_people_title"), description: Tr.t("sets.starter_tile_people_desc"), icon: 0xE4D6 }
                ]
            }
        }
        Column {
            id: content
            visible: page.kind === "sections"
            width: parent.width
            spacing: 34
            Repeater {
                model: page.sets.sections
                SetSection {
                    required property var modelData
                    width: content.width
                    section: modelData
                    sets: page.sets
                }
            }
            // The floating selection bar never hides the last row.
            Item { width: 1; height: 110 }
        }
    }
}
