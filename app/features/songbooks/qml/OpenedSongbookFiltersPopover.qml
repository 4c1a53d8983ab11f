import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The opened songbook's filters under its filter button: sort field, order and search scope,
// edited here and applied all at once.
Item {
    id: popover
    objectName: "openedSongbookFiltersPopover"

    property var route: null
    property var initial: SongbookLayout.defaultSelection()
    property var placement: ({ left: 8, top: 8, width: 520, maxHeight: 400 })
    property var selection: initial

    anchors.fill: parent

    function close(result) { if (route) route.finish(result) }
    function choose(next) { selection = next }

    MouseArea {
        anchors.fill: parent
        onClicked: popover.close(undefined)
    }
    AppFloatingPanelClip {
        id: panel
        x: popover.placement.left
        y: popover.placement.top
        width: popover.placement.width
        height: Math.min(popover.placement.maxHeight, body.implicitHeight + 26)
        radius: 24
        color: "#17172E"
        scale: 1
        MouseArea { anchors.fill: parent }
        Flickable {
            anchors.fill: parent
            anchors.margins: 14
            anchors.bottomMargin: 12
            contentHeight: body.implicitHeight
            clip: true
            Column {
                id: body
                width: parent.width
                spacing: 14
                Row {
                    width: parent.width
                    spacing: 10
                    SongbookFilterSection {
                        width: (parent.width - 10) / 2
                        title: Tr.t("songbook.sort_by")
                        cards: [
                            { name: "lastViewed", glyph: 0xE19A, label: Tr.t("songbook.last_viewed"),
                              selected: popover.selection.sortField === 0,
                              handler: () => popover.choose(SongbookLayout.withSortField(popover.selection, 0)) },
                            { name: "dateAdded", glyph: 0xE714, label: Tr.t("songbook.date_added"),
                              selected: popover.selection.sortField === 1,
                              handler: () => popover.choose(SongbookLayout.withSortField(popover.selection, 1)) },
                            { name: "title", glyph: 0xE6EE, label: Tr.t("songbook.title"),
                              selected: popover.selection.sortField === 2,
                              handler: () => popover.choose(SongbookLayout.withSortField(popover.selection, 2)) }
                        ]
                    }
                    SongbookFilterSection {
                        width: (parent.width - 10) / 2
                        title: Tr.t("songbook.sort_order")
                        readonly property var labels: SongbookLayout.orderLabels(popover.selection.sortField)
                        cards: [
                            { name: "ascending", glyph: Icons.sortAscending, label: labels[0],
                              selected: popover.selection.sortOrder === 0,
                              handler: () => popover.choose(Object.assign({}, popover.selection, { sortOrder: 0 })) },
                            { name: "descending", glyph: Icons.sortDescending, label: labels[1],
                              selected: popover.selection.sortOrder === 1,
                              handler: () => popover.choose(Object.assign({}, popover.selection, { sortOrder: 1 })) }
                        ]
                    }
                }
                SongbookFilterSection {
                    width: parent.width
                    sideBySide: true
                    title: Tr.t("songbook.search_in")
                    cards: [
                        { name: "searchTitle", glyph: 0xE6EE, label: Tr.t("songbook.title"),
                          selected: true, enabled: false, handler: null },
                        { name: "searchAuthor", glyph: Glyphs.scopePersonal, label: Tr.t("songbook.search_in_author"),
                          selected: popover.selection.searchAuthor,
                          handler: () => popover.choose(Object.assign({}, popover.selection,
                                                         { searchAuthor: !popover.selection.searchAuthor })) },
                        { name: "searchLyrics", glyph: 0xE33C, label: Tr.t("songbook.search_in_lyrics"),
                          selected: popover.selection.searchLyrics,
                          handler: () => popover.choose(Object.assign({}, popover.selection,
                                                         { searchLyrics: !popover.selection.searchLyrics })) }
                    ]
                }
                Item {
                    width: parent.width
                    height: 44
                    AppTextButton {
                        objectName: "filtersReset"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        label: Tr.t("common.reset")
                        iconGlyph: Glyphs.reset
                        handler: () => popover.choose(SongbookLayout.defaultSelection())
                    }
                    AppButton {
                        objectName: "filtersApply"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: Tr.t("common.apply")
                        handler: () => popover.close(popover.selection)
                    }
                }
            }
        }
    }
}
