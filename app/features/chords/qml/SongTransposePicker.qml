import QtQuick
import Melodeck.Chords
import Melodeck.Components

// The key a song is shown in, reported at once as `handler(steps, preferFlats, key)`;
// the host shows the new key on its next build. Nothing while no catalogue is loaded.
Column {
    id: picker

    property string originalKey
    property string shownKey
    property string notationSystem: "standard"
    property var handler: null

    spacing: 14
    visible: model.ready

    SongTransposePickerModel {
        id: model
        originalKey: picker.originalKey
        shownKey: picker.shownKey
        notationSystem: picker.notationSystem
        onTransposed: (steps, preferFlats, key) => {
            if (picker.handler)
                picker.handler(steps, preferFlats, key)
        }
    }

    MusicChoiceGrid {
        objectName: "transposeNotes"
        width: parent.width
        labels: model.noteLabels
        selectedIndex: model.letterIndex
        // A note is the key its label names: natural, whatever the accidental showed.
        handler: index => model.select(index, 1)
    }
    AccidentalChoice {
        objectName: "transposeAccidental"
        width: parent.width
        value: model.accidental
        handler: value => model.select(model.letterIndex, value)
    }
}
