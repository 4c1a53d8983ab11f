pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the presentation's views use.
QtObject {
    readonly property int cornersOut: 0xE1D0
    readonly property int monitor: 0xE32E
    readonly property int image: 0xE2CA
    readonly property int videoCamera: 0xE4DA
}
