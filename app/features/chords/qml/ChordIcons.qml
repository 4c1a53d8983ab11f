pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the chord controls use.
QtObject {
    readonly property int musicNote: 0xE33C
    readonly property int musicNotes: 0xE340
    readonly property int stack: 0xE466
    readonly property int sliders: 0xE434
    readonly property int plusMinus: 0xE3D8
    readonly property int pianoKeys: 0xE9C8
    readonly property int arrowLeft: 0xE058
    readonly property int arrowRight: 0xE06C
}
