import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs

// The compact screen's filters: sort field and order, where the search also looks, and tag
// filters, on a working copy that Apply hands to the library. Closing it otherwise changes
// nothing.
PremiumDialog {
    id: dialog
    objectName: "allSongsFilterDialog"

    property var visibleTags: []
    property var tagOrganizationId: null
    readonly property alias draft: draft

    title: Tr.t("songbook.filters_title")
    maxWidth: 440
    primaryLabel: Tr.t("common.apply")
    primaryHandler: () => {
        draft.apply()
        dialog.close(true)
    }

    SongFiltersDraft {
        id: draft
        suggestionLimit: 12
        // The suggestions already loaded are filtered again by the emptied query.
        fetchAfterSelect: false
        Component.onCompleted: open(dialog.visibleTags, dialog.tagOrganizationId)
    }

    Column {
        id: content
        width: parent.width
        spacing: 22

        Column {
            width: parent.width
            spacing: 8
            SectionTitle { label: Tr.t("songbook.filter_by"); color: "#8585A5" }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: [{ field: "lastViewed", key: "songbook.last_viewed" },
                            { field: "dateCreated", key: "songbook.date_created" },
                            { field: "title", key: "songbook.title" }]
                    AppFilterChip {
                        required property var modelData
                        objectName: "sortChip_" + modelData.field
                        label: Tr.t(modelData.key)
                        selected: draft.sortField === modelData.field
                        animate: true
                        handler: () => draft.chooseSortField(modelData.field)
                    }
                }
            }
        }
        SizeFadeVisibility {
            objectName: "sortOrderSection"
            width: parent.width
            shown: draft.sortField !== "lastViewed"
            duration: 180
            Column {
                width: content.width
                spacing: 8
                SectionTitle { label: Tr.t("songbook.sort_order"); color: "#8585A5" }
                Flow {
                    spacing: 8
                    Repeater {
                        // Title: A–Z first; dates: newest first.
                        model: draft.sortField === "title"
                               ? [{ ascending: true, key: "songbook.title_a_z" }, { ascending: false, key: "songbook.title_z_a" }]
                               : [{ ascending: false, key: "songbook.newest_first" }, { ascending: true, key: "songbook.oldest_first" }]
                        AppFilterChip {
                            required property var modelData
                            objectName: modelData.ascending ? "orderChipAscending" : "orderChipDescending"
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
            SectionTitle { label: Tr.t("songbook.also_search"); color: "#8585A5" }
            Flow {
                width: parent.width
                spacing: 8
                AppFilterChip {
                    objectName: "authorChip"
                    label: Tr.t("songbook.search_in_author")
                    selected: draft.searchAuthor
                    animate: true
                    handler: () => draft.toggleAuthor()
                }
                AppFilterChip {
                    objectName: "lyricsChip"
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
                objectName: "filtersReset"
                anchors.centerIn: parent
                label: Tr.t("common.reset")
                iconGlyph: Glyphs.reset
                handler: () => draft.reset()
            }
        }
    }
}
