pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the inspector draws.
QtObject {
    readonly property int countdown: 0xE492
    readonly property int document: 0xE23A
    readonly property int video: 0xE4DA
    readonly property int songSlide: 0xE340
    readonly property int info: 0xE2CE
    readonly property int warning: 0xE4E0
    readonly property int check: 0xE182
    readonly property int pencil: 0xE3B4
    readonly property int play: 0xE3D0
    readonly property int pause: 0xE39E
    readonly property int reset: 0xE038
    readonly property int speakerLoud: 0xE44A
    readonly property int speakerLow: 0xE44C
    readonly property int speakerMuted: 0xE45C
    readonly property int clock: 0xE19A
    readonly property int upload: 0xE4C0
    readonly property int trash: 0xE4A6
    readonly property int image: 0xE2CA
    readonly property int monitor: 0xE32E
    readonly property int chevron: 0xE136
    readonly property int back: 0xE138
    readonly property int close: 0xE4F6
    readonly property int progress: 0xE094
    // The note positions, by their stored ids.
    readonly property var notePositions: ({
        "top_left": 0xE090, "top": 0xE08E, "top_right": 0xE092,
        "bottom_left": 0xE040, "bottom": 0xE03E, "bottom_right": 0xE042
    })
}
