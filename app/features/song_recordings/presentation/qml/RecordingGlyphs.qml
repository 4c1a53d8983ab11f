pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the recording controls use.
QtObject {
    readonly property int play: 0xE3D0
    readonly property int pause: 0xE39E
    readonly property int retry: 0xE036
    readonly property int save: 0xE248
    readonly property int close: 0xE4F6
}
