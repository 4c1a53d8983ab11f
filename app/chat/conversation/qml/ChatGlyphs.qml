pragma Singleton
import QtQml

// Code points of the icon font's glyphs the conversation view draws.
QtObject {
    readonly property int send: 0xE398
    readonly property int confirm: 0xE182
    readonly property int attach: 0xE3D4
    readonly property int song: 0xE33C
    readonly property int songbook: 0xE0E6
    readonly property int setlist: 0xE2F2
    readonly property int reply: 0xE024
    readonly property int edit: 0xE3B4
    readonly property int copy: 0xE1CA
    readonly property int trash: 0xE4A6
    readonly property int retry: 0xE036
    readonly property int sending: 0xE19A
    readonly property int sent: 0xE53A
    readonly property int failed: 0xE4E2
    readonly property int forward: 0xE13A
    readonly property int caretDown: 0xE136
    readonly property int caretLeft: 0xE138
    readonly property int caretRight: 0xE13A
    readonly property int newest: 0xE03E
    readonly property int close: 0xE4F6
    readonly property int readOnly: 0xE3DE
    readonly property int calendar: 0xE10A
    // Emoji in their colour font (Windows brings its own).
    readonly property string emojiFamily: Qt.platform.os === "windows" ? "Segoe UI Emoji" : "Noto Color Emoji"
}
