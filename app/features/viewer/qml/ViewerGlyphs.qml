pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the viewer uses.
QtObject {
    readonly property int textView: 0xE48A
    readonly property int guitar: 0xEA8A
    readonly property int piano: 0xE9C8
    readonly property int enterFullscreen: 0xE1D0
    readonly property int exitFullscreen: 0xE1CE
    readonly property int close: 0xE4F6
    readonly property int more: 0xE206
    readonly property int previous: 0xE058
    readonly property int next: 0xE06C
    readonly property int textSize: 0xE6EE
    readonly property int transpose: 0xE340
    readonly property int recordings: 0xE326
    readonly property int info: 0xE2CE
    readonly property int edit: 0xE3B4
    readonly property int share: 0xE408
    readonly property int chat: 0xE168
    readonly property int addToSetlist: 0xE2F8
    readonly property int addToSongbook: 0xE0E6
    readonly property int copy: 0xE1CA
    readonly property int trash: 0xE4A6
    readonly property int error: 0xE4E2

    readonly property int hash: 0xE2A2
    readonly property int user: 0xE4C2
    readonly property int organization: 0xE68E
    readonly property int clock: 0xE19A
    readonly property int tag: 0xE478
    readonly property int note: 0xE3B4

    function forInfoRow(kind) {
        switch (kind) {
        case "id": return hash
        case "author": return user
        case "organization": return organization
        case "tempo": case "time": case "created": case "updated": case "opened": return clock
        case "tags": return tag
        case "recording": return recordings
        case "copy": return copy
        default: return note
        }
    }

    function forCommand(command) {
        switch (command) {
        case "textView": return textView
        case "guitarDiagrams": return guitar
        case "pianoDiagrams": return piano
        case "edit": return edit
        case "songInfo": return info
        case "addToSetlist": return addToSetlist
        case "addToSongbook": return addToSongbook
        case "copy": return copy
        case "share": return share
        case "shareInChat": return chat
        case "delete": return trash
        case "removeFromSet": return trash
        default: return enterFullscreen
        }
    }
}
