pragma Singleton
import QtQuick

// The import surfaces' glyphs of the icon font, by the names the C++ rules give them.
QtObject {
    readonly property int fileText: 0xE23A
    readonly property int image: 0xE2CA
    readonly property int archive: 0xE958
    readonly property int text: 0xE48A
    readonly property int warning: 0xE4E0
    readonly property int check: 0xE182
    readonly property int checkCircle: 0xE184
    readonly property int cross: 0xE4F8
    readonly property int close: 0xE4F6
    readonly property int arrowRight: 0xE06C
    readonly property int caretRight: 0xE13A
    readonly property int caretDown: 0xE136
    readonly property int edit: 0xE3B4
    readonly property int song: 0xE33C
    readonly property int key: 0xE2D6
    readonly property int refresh: 0xE094
    readonly property int info: 0xE2CE
    readonly property int organization: 0xE102
    readonly property int personal: 0xE4C2
    readonly property int eye: 0xE220
    readonly property int importing: 0xE61E
    readonly property int items: 0xE836
    readonly property int trash: 0xE4A6
    readonly property int sparkle: 0xE6A2
    readonly property int camera: 0xE10E
    readonly property int file: 0xE230

    // A glyph named by the rules ("song", "failed", ...).
    function named(name) {
        switch (name) {
        case "song": case "saved": return song
        case "items": return items
        case "failed": case "cross": return cross
        case "organization": return organization
        case "file": return file
        case "skipped": case "warning": return warning
        case "activity": case "info": return info
        case "review": return eye
        case "check": return checkCircle
        case "import": return importing
        }
        return info
    }
    // The icon of an import's kind.
    function kind(name) {
        switch (name) {
        case "imageBatch": return image
        case "textPaste": return text
        case "zipArchive": return archive
        }
        return fileText
    }
    // The icon of an import card's action.
    function action(kind) {
        switch (kind) {
        case "review": return eye
        case "retry": return refresh
        case "details": return info
        case "viewSongs": return song
        }
        return close
    }
}
