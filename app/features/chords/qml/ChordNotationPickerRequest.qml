import QtQuick
import Melodeck.Chords

// One wait for the notation picker's options (see MusicPickers.showChordNotationPicker).
ChordNotationPickerSource {}
