pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the recording controls use.
QtObject {
    readonly property int play: 0xE3D0
    readonly property int pause: 0xE39E
    readonly property int retry: 0xE036
    readonly property int save: 0xE248
    readonly property int close: 0xE4F6
    readonly property int record: 0xE3EE
    readonly property int stop: 0xE46C
    readonly property int microphone: 0xE326
    readonly property int caretDown: 0xE136
    readonly property int reset: 0xE038
    readonly property int upload: 0xE4C0
    readonly property int link: 0xE2E2
    readonly property int openExternally: 0xE5DE
    readonly property int recording: 0xE802
}
