import QtQuick
import Melodeck.Platform
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// The set-list controls on the records a test hands over, for the screen tests: tiles in
// their states, summary cards, the song rows in both forms and the animated list. The form
// and the reminder wheels open as dialogs; each `open…` keeps the answer in `lastResult`.
Rectangle {
    id: gallery

    color: AppTheme.pageBackground

    property var tiles: []
    property var cards: []
    property var songs: []
    property int setlistId: 5
    property bool selectionMode: false
    property var selectedIds: []
    property bool reorderable: true
    property bool showsTiles: true
    property var taps: []
    property var lastResult
    property bool answered: false
    readonly property alias rows: rowsModel

    function record(what) { taps = taps.concat([what]) }
    function answer(promise) {
        answered = false
        promise.then(result => { lastResult = result; answered = true })
    }
    function openForm(properties) { answer(AppDialogs.showAppDialog(form, properties || {})) }
    function openReminder(minutes) { answer(AppDialogs.showAppDialog(reminder, { initialMinutes: minutes })) }

    Component.onCompleted: NavigatorKey.navigator = gallery
    Component.onDestruction: NavigatorKey.navigator = null

    Component { id: form; CreateEditSetlistDialog {} }
    Component { id: reminder; CustomReminderMinutesDialog {} }

    SetlistSongRowsModel {
        id: rowsModel
        setlistId: gallery.setlistId
        songs: gallery.songs
        selectionMode: gallery.selectionMode
        selectedIds: gallery.selectedIds
        reorderable: gallery.reorderable
        reduceMotion: AccessibilitySettings.reducedMotion
        onReorderRequested: (from, to) => gallery.record("reorder " + from + " " + to)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 48
        clip: true
        Row {
            id: content
            x: 24
            y: 24
            spacing: 24
            Column {
                width: 380
                spacing: 0
                visible: gallery.showsTiles
                Repeater {
                    model: gallery.tiles
                    SetlistTile {
                        required property var modelData
                        required property int index
                        objectName: "galleryTile" + index
                        width: parent.width
                        setlist: modelData.setlist
                        isPast: !!modelData.isPast
                        isSelectionMode: !!modelData.selectionMode
                        canSelect: modelData.canSelect !== false
                        isSelected: !!modelData.selected
                        tapHandler: () => gallery.record("tile" + index)
                    }
                }
                Repeater {
                    model: gallery.cards
                    Item {
                        required property var modelData
                        required property int index
                        width: parent.width
                        height: 106
                        SetlistSummaryCard {
                            objectName: "galleryCard" + index
                            width: parent.width
                            setlist: modelData.setlist
                            organizationName: modelData.organizationName || ""
                            selected: !!modelData.selected
                            showsSelectionIndicator: !!modelData.showSelection
                            tapHandler: () => gallery.record("card" + index)
                        }
                    }
                }
            }
            Column {
                width: 760
                spacing: 16
                AnimatedSetlistSongList {
                    objectName: "galleryCompactList"
                    width: 420
                    rows: rowsModel
                    tapHandler: (entry, index) => gallery.record("row" + index)
                    emptyPlaceholder: Component {
                        AppText { text: "No songs"; color: AppTheme.textSecondary }
                    }
                }
                AnimatedSetlistSongList {
                    objectName: "galleryWideList"
                    width: 760
                    allowWide: true
                    rows: rowsModel
                    tapHandler: (entry, index) => gallery.record("wide" + index)
                }
            }
        }
    }
}
