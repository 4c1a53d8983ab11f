import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.SongExport

// The layout tab: orientation, margins, title, metadata, page numbers and, for several
// songs, a new page for each.
Column {
    id: tab

    property SongExportPreviewScreenState screenState

    objectName: "export-layout-tab"
    spacing: 4

    PresentationSwitchRow {
        objectName: "export-landscape-switch"
        width: tab.width
        title: Tr.t("songs.export_landscape")
        subtitle: Tr.t("songs.export_landscape_subtitle")
        value: tab.screenState.landscape
        changeHandler: value => tab.screenState.setLandscape(value)
    }
    ExportSliderRow {
        width: tab.width
        sliderName: "export-margins-slider"
        label: Tr.t("songs.export_margins")
        from: 0
        to: 2
        divisions: 2
        value: tab.screenState.margins
        valueLabel: value => tab.screenState.marginLabelFor(value)
        changeHandler: value => tab.screenState.setMarginsSlider(value)
    }
    PresentationSwitchRow {
        objectName: "export-show-title-switch"
        width: tab.width
        title: Tr.t("songs.export_show_title")
        value: tab.screenState.showTitle
        changeHandler: value => tab.screenState.setShowTitle(value)
    }
    PresentationSwitchRow {
        objectName: "export-show-metadata-switch"
        width: tab.width
        title: Tr.t("songs.export_show_metadata")
        value: tab.screenState.showMetadata
        changeHandler: value => tab.screenState.setShowMetadata(value)
    }
    PresentationSwitchRow {
        objectName: "export-page-numbers-switch"
        width: tab.width
        title: Tr.t("songs.export_page_numbers")
        value: tab.screenState.showPageNumbers
        changeHandler: value => tab.screenState.setShowPageNumbers(value)
    }
    PresentationSwitchRow {
        objectName: "export-new-page-switch"
        visible: tab.screenState.showsNewPageSwitch
        width: tab.width
        title: Tr.t("songs.export_song_new_page")
        value: tab.screenState.startEachSongOnNewPage
        changeHandler: value => tab.screenState.setStartEachSongOnNewPage(value)
    }
}
