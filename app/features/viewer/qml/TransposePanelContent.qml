import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chords
import Melodeck.Viewer

// The transposition panel's body: the key picker for the song, or a note when the song
// has neither a key nor chords; in the draft forms the switch that saves the new key
// into the song. `changeHandler(steps, preferFlats, key)` receives each choice.
Column {
    id: panel

    // The song record (or { originalKey, content }).
    property var song: null
    // The state shown: transposeSteps, preferFlats, transposeTargetKey.
    property var values: ({})
    property var changeHandler: null
    property bool saveToSongOffered: false
    property bool saveTransposedToSong: false
    property var saveToSongHandler: null

    objectName: "transpose-panel"
    topPadding: 8
    spacing: 4

    TransposePanelModel {
        id: model
        song: panel.song
        transposeSteps: panel.values.transposeSteps || 0
        preferFlats: panel.values.preferFlats
        transposeTargetKey: panel.values.transposeTargetKey
    }

    AppText {
        objectName: "transpose-no-chords"
        visible: !model.hasBaseKey
        width: panel.width
        horizontalAlignment: Text.AlignHCenter
        textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { color: AppTheme.textMuted })
        text: Tr.t("preview.no_chords_found")
    }
    SongTransposePicker {
        objectName: "transpose-picker"
        visible: model.hasBaseKey
        width: panel.width
        originalKey: model.baseKey
        shownKey: model.shownKey
        notationSystem: model.notationSystem
        handler: panel.changeHandler
    }
    PresentationSwitchRow {
        objectName: "transpose-save-to-song"
        visible: panel.saveToSongOffered && model.hasBaseKey
        width: panel.width
        title: Tr.t("preview.transpose_save_to_song")
        subtitle: Tr.t("preview.transpose_save_to_song_desc")
        value: panel.saveTransposedToSong
        changeHandler: panel.saveToSongHandler
    }
}
