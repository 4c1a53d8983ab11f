import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Shell
import Melodeck.PresentationCockpit

// The panel's search and type filter, with the chip of the filter in force below them. Compact
// windows choose the type in a small dialog, others in a menu under the filter button.
Column {
    id: controls

    required property PresentationMediaLibraryPanelState library
    property bool enabled_: true

    readonly property bool compact: ShellLayout.sizeClass(Window.width) === ShellLayout.Compact

    objectName: "presentationMediaLibraryControls"

    function kindLabel(value) {
        return value === "image" ? Tr.t("presentation.media_images")
             : value === "video" ? Tr.t("presentation.media_videos") : Tr.t("common.all")
    }

    function chosen(value) {
        if (value === undefined || value === null || !controls.enabled_)
            return
        library.typeFilter = value === "all" ? "" : value
    }

    function showFilters(anchor) {
        if (!enabled_)
            return
        search.input.focus = false
        const current = library.typeFilter === "" ? "all" : library.typeFilter
        if (compact) {
            AppDialogs.showAppDialog("qrc:/Melodeck/PresentationCockpit/MediaTypeFilterDialog.qml",
                                     { initialValue: current })
                .then(value => controls.chosen(value))
            return
        }
        const sections = [{ title: Tr.t("organization_workspace.media_type"), options: [
            { value: "all", label: Tr.t("common.all") },
            { value: "image", label: Tr.t("presentation.media_images"), icon: WorkspaceGlyphs.image },
            { value: "video", label: Tr.t("presentation.media_videos"), icon: WorkspaceGlyphs.video }] }]
        AppMenus.showAppSelectionPopupMenu(anchor, current, sections, { resetValue: "all" })
            .then(value => controls.chosen(value))
    }

    Row {
        width: controls.width
        spacing: 10
        AppSearchField {
            id: search
            objectName: "mediaLibrarySearch"
            width: parent.width - filterButton.width - 10
            hintText: Tr.t("organization_workspace.media_search")
            enabled: controls.enabled_
            showClear: text !== ""
            fillColor: controls.compact ? "#202036" : Qt.rgba(1, 1, 1, 0.05)
            clearHandler: () => { text = ""; controls.library.setSearchText("") }
            onTextChanged: controls.library.setSearchText(text)
            Connections {
                target: controls.library
                function onSearchCleared() { search.text = "" }
            }
        }
        Item {
            id: filterButton
            width: controls.compact ? compactFilter.width : wideFilter.width
            height: controls.compact ? compactFilter.height : wideFilter.height
            AppIconButton {
                id: compactFilter
                objectName: "mediaLibraryCompactFilterButton"
                visible: controls.compact
                size: 40
                iconSize: 20
                iconGlyph: WorkspaceGlyphs.filter
                backgroundColor: "#27274A"
                borderColor: controls.library.typeFilter !== "" ? Qt.rgba(0x6C / 255, 0x63 / 255, 1, 0.42)
                                                                : Qt.rgba(1, 1, 1, 0.08)
                pressedColor: Qt.rgba(0x6C / 255, 0x63 / 255, 1, 0.24)
                Accessible.name: Tr.t("songbook.filters_title")
                handler: controls.enabled_ ? () => controls.showFilters(compactFilter) : null
            }
            WorkspaceHeaderFilterButton {
                id: wideFilter
                objectName: "mediaLibraryFilterButton"
                visible: !controls.compact
                label: Tr.t("songbook.filters_title")
                active: controls.library.typeFilter !== ""
                handler: controls.enabled_ ? () => controls.showFilters(wideFilter) : null
            }
        }
    }

    // The active filters: one chip at most, keyed by its value. Its row carries the 10 px above
    // it, so the gap grows in and folds away with the chip.
    AnimatedItemList {
        objectName: "mediaLibraryActiveFilters"
        width: controls.width
        height: contentHeight
        interactive: false
        duration: 320
        items: controls.library.typeFilter !== "" ? [controls.library.typeFilter] : []
        itemId: value => value
        rowDelegate: Component {
            Item {
                required property var modelData
                width: chip.width
                height: chip.height + 10
                AppFilterChip {
                    id: chip
                    objectName: "mediaLibraryFilterChip"
                    y: 10
                    label: controls.kindLabel(parent.modelData)
                    selected: true
                    trailingIcon: WorkspaceGlyphs.close
                    handler: controls.enabled_ ? () => { controls.library.typeFilter = "" } : null
                }
            }
        }
    }
}
