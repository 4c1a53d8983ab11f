import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs
import Melodeck.Setlists

// The song picker's filters: sort field and order, where the search also looks, and tags
// with suggestions. Apply closes with the new selection; closing otherwise returns nothing.
PremiumDialog {
    id: dialog
    objectName: "songPickerFilterDialog"

    property var initialSelection: ({})
    readonly property alias draft: draft

    title: Tr.t("songbook.filters_title")
    maxWidth: 440
    primaryLabel: Tr.t("common.apply")
    primaryHandler: () => dialog.close(draft.result())

    SongPickerFilterDialogState {
        id: draft
        initialSelection: dialog.initialSelection
    }

    Column {
        id: content
        width: parent.width
        spacing: 22

        Column {
            width: parent.width
            spacing: 8
            TextFieldFormTitle { label: Tr.t("songbook.filter_by") }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: [{ field: "lastOpenedAt", key: "songbook.last_viewed" },
                            { field: "createdAt", key: "songbook.date_created" },
                            { field: "title", key: "songbook.title" }]
                    AppFilterChip {
                        required property var modelData
                        objectName: "pickerSortChip_" + modelData.field
                        label: Tr.t(modelData.key)
                        selected: draft.sortBy === modelData.field
                        animate: true
                        handler: () => draft.selectSortBy(modelData.field)
                    }
                }
            }
        }
        SizeFadeVisibility {
            objectName: "pickerSortOrderSection"
            width: parent.width
            shown: draft.sortBy !== "lastOpenedAt"
            duration: 180
            Column {
                width: content.width
                spacing: 8
                TextFieldFormTitle { label: Tr.t("songbook.sort_order") }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: draft.sortBy === "title"
                               ? [{ ascending: true, key: "songbook.title_a_z" }, { ascending: false, key: "songbook.title_z_a" }]
                               : [{ ascending: false, key: "songbook.newest_first" }, { ascending: true, key: "songbook.oldest_first" }]
                        AppFilterChip {
                            required property var modelData
                            objectName: modelData.ascending ? "pickerOrderAscending" : "pickerOrderDescending"
                            label: Tr.t(modelData.key)
                            selected: draft.ascending === modelData.ascending
                            showSortDirection: true
                            ascending: modelData.ascending
                            animate: true
                            handler: () => draft.chooseAscending(modelData.ascending)
                        }
                    }
                }
            }
        }
        Column {
            width: parent.width
            spacing: 8
            TextFieldFormTitle { label: Tr.t("songbook.also_search") }
            Flow {
                width: parent.width
                spacing: 8
                AppFilterChip {
                    objectName: "pickerAuthorChip"
                    label: Tr.t("songbook.search_in_author")
                    selected: draft.searchAuthor
                    animate: true
                    handler: () => draft.toggleAuthor()
                }
                AppFilterChip {
                    objectName: "pickerLyricsChip"
                    label: Tr.t("songbook.search_in_lyrics")
                    selected: draft.searchLyrics
                    animate: true
                    handler: () => draft.toggleLyrics()
                }
            }
        }
        SongTagFilters {
            width: parent.width
            draft: draft
            wrapSuggestions: true
        }
        Item {
            width: parent.width
            height: 40
            AppTextButton {
                objectName: "pickerFiltersReset"
                anchors.centerIn: parent
                label: Tr.t("common.reset")
                iconGlyph: Glyphs.reset
                handler: () => draft.reset()
            }
        }
    }
}
