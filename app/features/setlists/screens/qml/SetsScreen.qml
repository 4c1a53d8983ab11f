import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations
import Melodeck.Songs
import Melodeck.Setlists

// The set lists tab of the phone layout: the scope chip, the upcoming and past tabs of set
// tiles, selection with a bulk delete, creating and pull to refresh.
Rectangle {
    id: screen
    objectName: "setsScreen"

    property int selectionResetSignal: 0
    property int externalSelectionSignal: 0
    property var pendingSetlistId: -1
    // The shell's tab bar covers this much of the screen's bottom.
    property real bottomInset: 64

    readonly property alias sets: sets

    color: AppTheme.pageBackground

    SetsScreenState {
        id: sets
        pendingSetlistId: screen.pendingSetlistId >= 0 ? screen.pendingSetlistId : -1
        isMobile: ResponsiveContext.isMobile(screen.Window.width > 0 ? screen.Window.width : screen.width)
        selectionResetSignal: screen.selectionResetSignal
        externalSelectionSignal: screen.externalSelectionSignal
        onCreateRequested: initialOrganizationId => {
            const props = {}
            if (initialOrganizationId !== undefined && initialOrganizationId !== null)
                props.initialOrganizationId = initialOrganizationId
            AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/CreateEditSetlistDialog.qml", props)
        }
    }
    Component { id: confirmation; ConfirmationDialog {} }

    function confirmDelete() {
        const ask = sets.deleteConfirmation()
        if (ask.count === 0)
            return
        AppDialogs.showAppDialog(confirmation, {
            title: ask.title, message: ask.message, confirmLabel: ask.confirmLabel, destructive: true
        }).then(confirmed => { if (confirmed === true && screen) sets.deleteSelected() })
    }
    function pickScope() {
        OrganizationFilter.showOrganizationFilterDialog(screen, sets.organizations, sets.scope,
            Tr.t("sets.scope_picker_title"), { allLabel: Tr.t("sets.scope_all_title") })
            .then(choice => { if (choice && screen) sets.setScopeOrganizationId(choice.organizationId) })
    }

    Column {
        id: header
        x: 20
        y: 16
        width: screen.width - 40
        spacing: 14
        Item {
            width: parent.width
            height: 72
            Column {
                spacing: 8
                AppText {
                    text: Tr.t("sets.title")
                    textStyle: AppTextStyles.titleLarge
                }
                Loader { sourceComponent: sets.organizationsLoading ? chipSkeleton : chip }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                AppIconButton {
                    objectName: "setsSelectionToggle"
                    iconGlyph: sets.isSelectionMode ? Glyphs.close : 0xEADC
                    active: sets.isSelectionMode
                    handler: () => sets.toggleSelectionMode()
                }
                AppIconButton {
                    objectName: "setsCreate"
                    iconGlyph: 0xE3D4
                    handler: sets.canCreate ? () => sets.requestCreate() : null
                }
            }
        }
        AppTopNavigationTabs {
            objectName: "setsTabs"
            width: parent.width
            items: [{ label: Tr.t("sets.tab_upcoming"), value: 0 }, { label: Tr.t("sets.tab_past"), value: 1 }]
            selectedValue: sets.selectedTab
            onSelected: value => sets.setSelectedTab(value)
        }
    }
    Component {
        id: chip
        WorkspaceScopeChip {
            objectName: "setsScopeChip"
            label: sets.scopeLabel
            kind: sets.scopeKind
            imageUrl: sets.scopeImageUrl
            tapHandler: sets.organizationsFailed ? null : () => screen.pickScope()
        }
    }
    Component {
        id: chipSkeleton
        SkeletonAnimation { width: 132; height: 34; SkeletonBox { anchors.fill: parent; radius: 17 } }
    }

    Item {
        id: content
        anchors.top: header.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        SkeletonAnimation {
            objectName: "setsSkeleton"
            anchors.fill: parent
            visible: sets.contentState === "scope-loading" || sets.contentState === "loading"
                     || sets.contentState === "org-loading"
            Column {
                x: 20
                width: parent.width - 40
                spacing: 12
                Repeater {
                    model: 4
                    SkeletonBox { width: parent.width; height: 132; radius: 18 }
                }
            }
        }
        AppText {
            objectName: "setsError"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: sets.contentState === "error" || sets.contentState === "org-error"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: sets.errorMessage
            color: AppTheme.textSecondary
        }
        Repeater {
            model: 2
            AppPullToRefresh {
                id: tabList
                required property int index
                objectName: "setsList_" + index
                anchors.fill: parent
                visible: sets.contentState === "data" && sets.selectedTab === index
                refreshAction: () => new Promise(resolve => {
                    const done = () => { sets.refreshFinished.disconnect(done); resolve(true) }
                    sets.refreshFinished.connect(done)
                    sets.refresh()
                })
                readonly property var rows: index === 0 ? sets.upcoming : sets.past
                Item {
                    width: parent ? parent.width : 0
                    height: tabList.rows.length > 0 ? column.implicitHeight + 110 + screen.bottomInset : tabList.height
                    Column {
                        id: column
                        x: 20
                        width: parent.width - 40
                        Repeater {
                            model: tabList.rows
                            SetlistTile {
                                required property var modelData
                                objectName: "setsTile_" + modelData.id
                                width: column.width
                                setlist: modelData.setlist
                                isPast: tabList.index === 1
                                isSelectionMode: sets.isSelectionMode
                                isSelected: sets.isSelectionMode && sets.selectedCount >= 0 && sets.isSelected(modelData.id)
                                canSelect: sets.canEditSetlist(modelData.id)
                                tapHandler: () => sets.tapSetlist(modelData.id)
                                longPressHandler: sets.canEditSetlist(modelData.id) ? () => sets.longPressSetlist(modelData.id) : null
                            }
                        }
                    }
                    EmptyStateWidget {
                        objectName: "setsEmpty_" + tabList.index
                        anchors.fill: parent
                        visible: tabList.rows.length === 0
                        iconGlyph: 0xE2F0
                        title: Tr.t(tabList.index === 0 ? "sets.no_upcoming_sets" : "sets.no_past_sets")
                        message: Tr.t(tabList.index === 0 ? "sets.no_upcoming_sets_desc" : "sets.no_past_sets_desc")
                        actionLabel: tabList.index === 0 && sets.canCreate ? Tr.t("sets.create_setlist") : ""
                        actionHandler: tabList.index === 0 && sets.canCreate ? () => sets.requestCreate() : null
                    }
                }
            }
        }
    }

    SelectionActionBar {
        objectName: "setsSelectionBar"
        selectedCount: sets.selectedCount
        isSelectionMode: sets.isSelectionMode
        showWhenEmpty: false
        deleteHandler: () => screen.confirmDelete()
        bottomOffset: screen.bottomInset + 12
    }
}
