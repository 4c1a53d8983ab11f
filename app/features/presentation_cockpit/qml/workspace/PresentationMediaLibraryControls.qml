import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Shell
import Melodeck.PresentationCockpit

// The panel's search and type filter, with the chip of the filter in force.
Column {
    id: controls

    required property PresentationMediaLibraryPanelState library
    property bool enabled_: true

    readonly property bool compact: Window.width < 600

    objectName: "presentationMediaLibraryControls"
    spacing: 10

    function kindLabel(value) {
        return value === "image" ? Tr.t("presentation.media_images")
             : value === "video" ? Tr.t("presentation.media_videos") : Tr.t("common.all")
    }

    function showFilters(anchor) {
        if (!enabled_)
            return
        const current = library.typeFilter === "" ? "all" : library.typeFilter
        const sections = [{ title: Tr.t("organization_workspace.media_type"), options: [
            { value: "all", label: Tr.t("common.all") },
            { value: "image", label: Tr.t("presentation.media_images"), icon: WorkspaceGlyphs.image },
            { value: "video", label: Tr.t("presentation.media_videos"), icon: WorkspaceGlyphs.video }] }]
        AppMenus.showAppSelectionPopupMenu(anchor, current, sections, { resetValue: "all" })
            .then(value => {
                if (value === undefined || value === null || !controls.enabled_)
                    return
                library.typeFilter = value === "all" ? "" : value
            })
    }

    Row {
        width: controls.width
        spacing: 10
        AppSearchField {
            id: search
            objectName: "mediaLibrarySearch"
            width: parent.width - filter.width - 10
            hintText: Tr.t("organization_workspace.media_search")
            enabled: controls.enabled_
            showClear: text !== ""
            clearHandler: () => { text = ""; controls.library.setSearchText("") }
            onTextChanged: controls.library.setSearchText(text)
        }
        WorkspaceHeaderFilterButton {
            id: filter
            objectName: "mediaLibraryFilterButton"
            label: Tr.t("songbook.filters_title")
            active: controls.library.typeFilter !== ""
            handler: controls.enabled_ ? () => controls.showFilters(filter) : null
        }
    }

    AppFilterChip {
        objectName: "mediaLibraryFilterChip"
        visible: controls.library.typeFilter !== ""
        label: controls.kindLabel(controls.library.typeFilter)
        selected: true
        trailingIcon: WorkspaceGlyphs.close
        handler: controls.enabled_ ? () => { controls.library.typeFilter = "" } : null
    }
}
