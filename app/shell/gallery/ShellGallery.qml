import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Shell

// The workspace chrome and selection controls side by side, for looking at them.
WorkspaceContentScaffold {
    id: gallery
    objectName: "shellGallery"
    width: 1280
    height: 900

    property bool selecting: false

    header: Component {
        WorkspaceHeader {
            title: Tr.t("shell.gallery.title")
            subtitle: Tr.t("shell.gallery.subtitle")
            backAction: function() {}
            stackActionsWhenNarrow: true
            subtitleTrailing: Component {
                AppText { text: Tr.t("shell.gallery.trailing"); color: AppTheme.textSecondary }
            }
            actions: Component {
                Row {
                    spacing: 10
                    WorkspaceSelectionControls {
                        objectName: "galleryCollapsedControls"
                        selectionMode: gallery.selecting
                        enterAction: function() { gallery.selecting = true }
                        cancelAction: function() { gallery.selecting = false }
                        selectAllAction: function() {}
                        selectLabel: Tr.t("common.select")
                        selectAllLabel: Tr.t("common.select_all")
                        cancelLabel: Tr.t("common.cancel")
                    }
                    WorkspacePillButton { label: Tr.t("shell.gallery.create"); iconGlyph: 0xE340; handler: function() {} }
                }
            }
            inlineControls: Component {
                WorkspaceHeaderInlineControls {
                    leading: Component { AppLibraryScopeButton { allLabel: Tr.t("shell.gallery.all_libraries"); handler: function() {} } }
                    searchField: Component { AppSearchField { hintText: Tr.t("common.search") } }
                    trailingControls: [
                        Component { WorkspaceHeaderFilterButton { label: Tr.t("shell.gallery.sort"); iconGlyph: 0xE434; active: true; handler: function() {} } },
                        Component { WorkspaceHeaderFilterButton { label: Tr.t("shell.gallery.filter"); iconGlyph: 0xE266; handler: function() {} } }
                    ]
                }
            }
        }
    }

    Row {
        x: 0
        spacing: 40
        WorkspaceFilterPanel {
            width: 260
            title: Tr.t("shell.gallery.panel")
            items: [
                { icon: 0xE0CE, label: Tr.t("nav.notifications"), value: 0 },
                { icon: 0xE340, label: Tr.t("nav.songs"), value: 1 },
                { icon: 0xE6AA, label: Tr.t("nav.sets"), value: 2 }
            ]
            selectedValue: 1
        }
        Column {
            spacing: 18
            WorkspaceSelectionControls {
                objectName: "galleryExpandedControls"
                selectionMode: true
                enterAction: function() {}
                cancelAction: function() {}
                selectAllAction: function() {}
                selectLabel: Tr.t("common.select")
                selectAllLabel: Tr.t("common.select_all")
                allSelected: true
                cancelLabel: Tr.t("common.cancel")
            }
            WorkspaceSelectionControls {
                selectionMode: true
                enterAction: function() {}
                cancelAction: function() {}
                selectAllAction: function() {}
                selectLabel: Tr.t("common.select")
                selectingAll: true
                cancelLabel: Tr.t("common.cancel")
            }
            Row {
                spacing: 12
                WorkspaceSelectionButton { label: Tr.t("common.delete"); handler: function() {} }
                WorkspaceSelectionButton { label: Tr.t("common.delete") }
            }
            WorkspaceHeaderFilterButton {
                width: 220
                expanded: true
                label: Tr.t("shell.gallery.long_filter")
                iconGlyph: 0xE266
                handler: function() {}
            }
        }
    }
}
