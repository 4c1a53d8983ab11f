import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// Which of the chosen songs that the set already holds go in once more. Closes with the
// ticked ids on "common.add", with nothing otherwise.
PremiumChecklistDialog {
    id: dialog
    objectName: "duplicateSetlistSongsDialog"

    // { id, title, author } per song.
    property var songs: []
    property bool allowEmptySelection: false

    title: Tr.t("sets.duplicate_songs_title")
    options: duplicates.options
    selectHandler: value => duplicates.toggle(value)
    intro: Component {
        AppText {
            text: Tr.t("sets.duplicate_songs_desc")
            textStyle: AppTextStyles.bodyMedium
            color: "#B0B0CC"
            wrapMode: Text.WordWrap
        }
    }
    primaryLabel: Tr.t("common.add")
    isPrimaryEnabled: duplicates.canConfirm
    primaryHandler: () => dialog.close(duplicates.result())

    DuplicateSetlistSongsState {
        id: duplicates
        songs: dialog.songs
        allowEmptySelection: dialog.allowEmptySelection
    }
}
