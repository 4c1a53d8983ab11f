import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The active filters over the song picker lists, as selected chips that animate in and out.
Item {
    id: bar

    property string sortLabel
    property bool sortAscending: true
    property bool searchInAuthor: false
    property bool searchInLyrics: false
    property var tags: []
    property var sortTapHandler: null
    property var authorRemovedHandler: null
    property var lyricsRemovedHandler: null
    property var tagRemovedHandler: null

    width: parent ? parent.width : 400
    height: 50

    AnimatedItemList {
        anchors.fill: parent
        orientation: ListView.Horizontal
        topMargin: 12
        rowSpacing: 8
        duration: 150
        items: ActiveFilterChips.chips(bar.sortLabel, bar.sortAscending, bar.searchInAuthor,
                                       bar.searchInLyrics, bar.tags)
        itemId: chip => chip.key
        rowDelegate: AppFilterChip {
            required property var modelData
            label: modelData.label
            selected: true
            showSortDirection: modelData.showsSortDirection
            ascending: modelData.ascending
            trailingIcon: modelData.removable ? Glyphs.close : 0
            handler: () => {
                const key = modelData.key
                if (key === "sort") { if (bar.sortTapHandler) bar.sortTapHandler() }
                else if (key === "author") { if (bar.authorRemovedHandler) bar.authorRemovedHandler() }
                else if (key === "lyrics") { if (bar.lyricsRemovedHandler) bar.lyricsRemovedHandler() }
                else if (bar.tagRemovedHandler) bar.tagRemovedHandler(modelData.label)
            }
        }
    }
}
