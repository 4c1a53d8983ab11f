import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Songs

// The compact screen's songbook filter: all songbooks, songs in no songbook, or one
// songbook; closes with the chosen value of SongLibraryFilters.songbookChoices.
PremiumChecklistDialog {
    id: picker
    objectName: "songbookFilterPicker"

    property var choices: []
    property var holders: []

    title: Tr.t("songs.filter_by_songbook_title")
    maxWidth: 440

    readonly property Component factory: Component { SongbookLeadingFactory { side: 42 } }

    Component.onCompleted: {
        holders = choices.map(choice => factory.createObject(picker, { choice: choice }))
        options = choices.map((choice, index) => ({
            value: choice.value,
            title: choice.label,
            selected: choice.selected,
            leading: holders[index].leading
        }))
    }
}
