import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// The shared song list pieces on sample data, for the screen tests.
Rectangle {
    id: gallery

    color: AppTheme.pageBackground

    property bool selectionMode: false
    property var selectedIds: []
    property var tags: ["worship", "Advent"]
    property bool searchAuthor: false
    property bool searchLyrics: false
    property int selectedCount: 0
    property bool canCopy: true
    property var taps: []

    function record(what) { taps = taps.concat([what]) }

    readonly property var songs: [
        { id: 1, title: "Amazing Grace", alternativeTitle: "  How sweet the sound ", author: "John Newton",
          originalKey: "F#", toneRangeLow: "C3", toneRangeHigh: "G4",
          tags: [" Hymn", "Classic", "live", "Choir", "Easter"], organizationId: null },
        { id: 2, title: "Be Thou My Vision", alternativeTitle: null, author: null, originalKey: "Eb",
          toneRangeLow: null, toneRangeHigh: " G4 ", tags: ["   "], organizationId: 7 },
        { id: 3, title: "Silent Night", alternativeTitle: null, author: null, originalKey: null,
          toneRangeLow: null, toneRangeHigh: null, tags: [], organizationId: null }
    ]

    Column {
        x: 24
        y: 24
        width: Math.min(560, gallery.width - 48)
        spacing: 8

        Repeater {
            model: gallery.songs
            delegate: SongTile {
                required property var modelData
                required property int index
                objectName: "galleryTile" + modelData.id
                width: parent.width
                song: modelData
                author: modelData.author
                isSelectionMode: gallery.selectionMode
                isSelectable: modelData.id !== 2
                isSelected: gallery.selectedIds.indexOf(modelData.id) >= 0
                showOrganization: true
                personalLabel: Tr.t("common.personal")
                showAlternativeTitle: true
                tapHandler: () => gallery.record("tap" + modelData.id)
                longPressHandler: () => gallery.record("long" + modelData.id)
                trailing: index === 0 ? dateLabel : null
            }
        }
        Component {
            id: dateLabel
            AppText { text: "5m ago"; textStyle: AppTextStyles.metadata("#8585A5", true) }
        }

        SongListRowSurface {
            objectName: "galleryRowSurface"
            width: parent.width
            minHeight: 74
            isSelected: true
            tapHandler: () => gallery.record("surface")
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Custom row content"
                color: "#F0F0FF"
            }
        }

        SearchScopeFilterChips {
            objectName: "galleryScopeChips"
            width: parent.width
            searchAuthor: gallery.searchAuthor
            searchLyrics: gallery.searchLyrics
            tags: gallery.tags
            removeAuthorHandler: () => gallery.record("author")
            removeLyricsHandler: () => gallery.record("lyrics")
            removeTagHandler: tag => gallery.record("tag:" + tag)
        }
    }

    SelectionActionBar {
        objectName: "galleryActionBar"
        selectedCount: gallery.selectedCount
        isSelectionMode: gallery.selectionMode
        showWhenEmpty: false
        showLabels: true
        addToSetlistHandler: () => gallery.record("setlist")
        addToSongbookHandler: () => gallery.record("songbook")
        copyHandler: () => gallery.record("copy")
        canCopy: gallery.canCopy
        deleteHandler: () => gallery.record("delete")
        bottomOffset: 24
    }
}
