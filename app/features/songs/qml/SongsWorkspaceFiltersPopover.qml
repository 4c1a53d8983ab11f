import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songs

// The workspace's filters under its filters button: sort field and order, where the search
// looks, and tag filters, all on a working copy that only Apply hands to the library. A tap
// beside the panel closes it and forgets the copy.
Item {
    id: popover
    objectName: "songsFiltersPopover"

    property var route: null
    // { left, top, maxHeight } in the overlay.
    property var placement: ({ left: 8, top: 8, maxHeight: 400 })
    property var availableTags: []
    property var organizationId: null
    readonly property alias draft: draft

    anchors.fill: parent

    function close(result) { if (route) route.finish(result) }

    SongFiltersDraft {
        id: draft
        suggestionLimit: 10
        fetchAfterSelect: true
        Component.onCompleted: open(popover.availableTags, popover.organizationId)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: popover.close(undefined)
    }
    AppFloatingPanelClip {
        id: panel
        objectName: "songsFiltersPanel"
        x: popover.placement.left
        y: popover.placement.top
        width: 520
        height: Math.min(popover.placement.maxHeight, body.implicitHeight + 32)
        radius: 22
        color: "#27274A"
        transformOrigin: Item.TopRight
        opacity: 0
        scale: 0.985
        Component.onCompleted: { opacity = 1; scale = 1 }
        Behavior on opacity { NumberAnimation { duration: Motion.ms(140); easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: Motion.ms(140); easing.type: Easing.OutCubic } }
        Behavior on height { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }
        MouseArea { anchors.fill: parent }
        Flickable {
            anchors.fill: parent
            anchors.margins: 16
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: body
                width: parent.width
                spacing: 18
                Row {
                    width: parent.width
                    spacing: 12
                    CompactFilterSection {
                        width: (parent.width - 12) / 2
                        title: Tr.t("songbook.sort_by")
                        CompactFilterCard {
                            objectName: "sortLastViewed"
                            iconGlyph: 0xE1A0
                            label: Tr.t("songbook.last_viewed")
                            selected: draft.sortField === "lastViewed"
                            handler: () => draft.chooseSortField("lastViewed")
                        }
                        CompactFilterCard {
                            objectName: "sortDateCreated"
                            iconGlyph: 0xE714
                            label: Tr.t("songbook.date_created")
                            selected: draft.sortField === "dateCreated"
                            handler: () => draft.chooseSortField("dateCreated")
                        }
                        CompactFilterCard {
                            objectName: "sortTitle"
                            iconGlyph: 0xE6EE
                            label: Tr.t("songbook.title")
                            selected: draft.sortField === "title"
                            handler: () => draft.chooseSortField("title")
                        }
                    }
                    CompactFilterSection {
                        width: (parent.width - 12) / 2
                        title: Tr.t("songbook.sort_order")
                        CompactFilterCard {
                            objectName: "orderAscending"
                            iconGlyph: Icons.sortAscending
                            label: Tr.t(draft.sortField === "title" ? "songbook.title_a_z" : "songbook.oldest_first")
                            selected: draft.ascending
                            handler: () => draft.chooseAscending(true)
                        }
                        CompactFilterCard {
                            objectName: "orderDescending"
                            iconGlyph: Icons.sortDescending
                            label: Tr.t(draft.sortField === "title" ? "songbook.title_z_a" : "songbook.newest_first")
                            selected: !draft.ascending
                            handler: () => draft.chooseAscending(false)
                        }
                    }
                }
                CompactFilterSection {
                    width: parent.width
                    horizontal: true
                    title: Tr.t("songbook.search_in")
                    // The title is always searched.
                    CompactFilterCard {
                        objectName: "searchTitle"
                        iconGlyph: 0xE6EE
                        label: Tr.t("songbook.title")
                        selected: true
                        enabled: false
                    }
                    CompactFilterCard {
                        objectName: "searchAuthor"
                        iconGlyph: 0xE4C2
                        label: Tr.t("songbook.search_in_author")
                        selected: draft.searchAuthor
                        handler: () => draft.toggleAuthor()
                    }
                    CompactFilterCard {
                        objectName: "searchLyrics"
                        iconGlyph: 0xE484
                        label: Tr.t("songbook.search_in_lyrics")
                        selected: draft.searchLyrics
                        handler: () => draft.toggleLyrics()
                    }
                }
                SongTagFilters {
                    width: parent.width
                    draft: draft
                    pickedTint: "#6C63FF"
                    fadePickedGroups: true
                    reservePickedRow: true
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
                        handler: () => draft.reset()
                    }
                    AppButton {
                        objectName: "filtersApply"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: Tr.t("common.apply")
                        handler: () => {
                            draft.apply()
                            popover.close(true)
                        }
                    }
                }
            }
        }
    }
}
