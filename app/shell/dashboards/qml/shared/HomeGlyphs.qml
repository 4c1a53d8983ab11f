pragma Singleton
import QtQml

// The icon font's glyphs of the homes.
QtObject {
    readonly property int calendar: 0xE10A
    readonly property int songs: 0xE340
    readonly property int song: 0xE33C
    readonly property int songbook: 0xE0E6
    readonly property int songbooks: 0xE758
    readonly property int people: 0xE4D6
    readonly property int organization: 0xE68E
    readonly property int chat: 0xE16C
    readonly property int create: 0xE3D4
    readonly property int caret: 0xE13A
    readonly property int offline: 0xE4F2
    readonly property int error: 0xE4E2
    readonly property int live: 0xE0F2
    readonly property int setlist: 0xE6AA
    readonly property int pulse: 0xE000
    readonly property int sparkle: 0xE6A2
    readonly property int lightning: 0xE2DE
    readonly property int importSongs: 0xE61E
    readonly property int write: 0xE34C
    readonly property int notifications: 0xE0CE
    readonly property int share: 0xE408
    readonly property int invite: 0xE4D0
    readonly property int retry: 0xE094
}
