import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The compact screen's row of sort and filter chips under the search field. Chips: [{ id,
// label, selected, removable, showDirection, ascending }]; removable ones remove their
// filter on a tap, the sort and songbook chips open their pickers.
Item {
    id: bar
    objectName: "allSongsActiveFilterChips"

    property var chips: []
    property var editSortHandler: null
    property var removeAuthorHandler: null
    property var removeLyricsHandler: null
    property var removeTagHandler: null
    property var editSongbookHandler: null

    implicitHeight: 50

    AnimatedItemList {
        anchors.fill: parent
        orientation: ListView.Horizontal
        topMargin: 12
        leftMargin: 20
        rightMargin: 20
        rowSpacing: 8
        duration: 150
        items: bar.chips
        itemId: chip => chip.id
        rowDelegate: AppFilterChip {
            required property var modelData
            objectName: "activeFilterChip_" + modelData.id
            label: modelData.label
            selected: modelData.selected
            showSortDirection: modelData.showDirection
            ascending: modelData.ascending
            trailingIcon: modelData.removable ? Glyphs.close : 0
            handler: () => {
                const id = modelData.id
                const run = action => { if (action) action() }
                if (id === "sort") run(bar.editSortHandler)
                else if (id === "author") run(bar.removeAuthorHandler)
                else if (id === "lyrics") run(bar.removeLyricsHandler)
                else if (id === "songbook") run(bar.editSongbookHandler)
                else if (bar.removeTagHandler) bar.removeTagHandler(modelData.label)
            }
        }
    }
}
