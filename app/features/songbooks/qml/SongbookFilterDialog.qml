import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The sort (and, for a songbook's songs, the search scope) in a dialog: chosen on a working
// copy and applied all at once; closes with the selection.
PremiumDialog {
    id: dialog
    objectName: "songbookFilterDialog"

    property var initial: SongbookLayout.defaultSelection()
    property bool withSearchScope: true
    property var selection: initial
    readonly property var orderLabels: SongbookLayout.orderLabels(selection.sortField)

    title: Tr.t("songbook.filters_title")
    maxWidth: 440
    primaryLabel: Tr.t("common.apply")
    primaryHandler: () => close(SongbookLayout.applied(selection))

    Column {
        width: parent.width
        spacing: 18

        Column {
            width: parent.width
            spacing: 10
            SectionTitle { label: Tr.t("songbook.filter_by") }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: [Tr.t("songbook.last_viewed"), Tr.t("songbook.date_added"), Tr.t("songbook.title")]
                    AppFilterChip {
                        required property string modelData
                        required property int index
                        objectName: "sortFieldChip_" + index
                        label: modelData
                        selected: dialog.selection.sortField === index
                        handler: () => dialog.selection = SongbookLayout.withSortField(dialog.selection, index)
                    }
                }
            }
        }
        Column {
            objectName: "sortOrderSection"
            width: parent.width
            spacing: 10
            visible: dialog.selection.sortField !== 0
            SectionTitle { label: Tr.t("songbook.sort_order") }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    // Title: A to Z first; the dates: newest first.
                    model: dialog.selection.sortField === 2 ? [0, 1] : [1, 0]
                    AppFilterChip {
                        required property int modelData
                        objectName: "sortOrderChip_" + modelData
                        label: dialog.orderLabels[modelData]
                        selected: dialog.selection.sortOrder === modelData
                        showSortDirection: true
                        ascending: modelData === 0
                        handler: () => dialog.selection = Object.assign({}, dialog.selection, { sortOrder: modelData })
                    }
                }
            }
        }
        Column {
            width: parent.width
            spacing: 10
            visible: dialog.withSearchScope
            SectionTitle { label: Tr.t("songbook.also_search") }
            Flow {
                width: parent.width
                spacing: 8
                AppFilterChip {
                    objectName: "searchAuthorChip"
                    label: Tr.t("songbook.search_in_author")
                    selected: !!dialog.selection.searchAuthor
                    handler: () => dialog.selection = Object.assign({}, dialog.selection,
                                                                     { searchAuthor: !dialog.selection.searchAuthor })
                }
                AppFilterChip {
                    objectName: "searchLyricsChip"
                    label: Tr.t("songbook.search_in_lyrics")
                    selected: !!dialog.selection.searchLyrics
                    handler: () => dialog.selection = Object.assign({}, dialog.selection,
                                                                     { searchLyrics: !dialog.selection.searchLyrics })
                }
            }
        }
        AppTextButton {
            objectName: "filterDialogReset"
            anchors.horizontalCenter: parent.horizontalCenter
            label: Tr.t("common.reset")
            iconGlyph: Glyphs.reset
            handler: () => dialog.selection = SongbookLayout.defaultSelection()
        }
    }
}
