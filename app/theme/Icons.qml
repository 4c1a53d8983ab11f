pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the shared controls use.
QtObject {
    readonly property int clear: 0xE4F6
    readonly property int search: 0xE30C
    readonly property int check: 0xE182
    readonly property int caretDown: 0xE136
    readonly property int caretLeft: 0xE138
    readonly property int sortAscending: 0xE08E
    readonly property int sortDescending: 0xE03E
    readonly property int refresh: 0xE094
}
