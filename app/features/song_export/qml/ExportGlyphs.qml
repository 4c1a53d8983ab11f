pragma Singleton
import QtQml

// Icon-font code points of the export screen.
QtObject {
    readonly property int back: 0xE138
    readonly property int options: 0xE434
    readonly property int exportAction: 0xEAF0
    readonly property int close: 0xE4F6
    readonly property int pdf: 0xE702
    readonly property int jpeg: 0xEB1A
    readonly property int png: 0xEB18
    readonly property int print: 0xE3DC
    readonly property int error: 0xE4E2
}
