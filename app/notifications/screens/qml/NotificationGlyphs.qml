pragma Singleton
import QtQml

// Icon-font code points of the inbox, its tiles, the announcements and the attention cards.
// The tile rules name their glyphs ("setlist", "songCount", ...); `of(name)` maps a name to
// its code point.
QtObject {
    readonly property int notifications: 0xE0CE
    readonly property int announcements: 0xE324
    readonly property int markAll: 0xE53A
    readonly property int backToTop: 0xE066
    readonly property int trash: 0xE4A6
    readonly property int pushOff: 0xE0D4
    readonly property int feature: 0xE6A2
    readonly property int maintenance: 0xE5D4
    readonly property int pin: 0xE3E2
    readonly property int close: 0xE4F6
    readonly property int arrow: 0xE06C
    readonly property int image: 0xE2CA
    readonly property int previous: 0xE138
    readonly property int next: 0xE13A
    readonly property int chat: 0xE16C
    readonly property int live: 0xE0F2
    readonly property int invitation: 0xE218
    readonly property int reminder: 0xE006
    readonly property int importIssue: 0xE20C
    readonly property int details: 0xE2CE
    readonly property int review: 0xEADC

    readonly property var byName: ({
        notifications: 0xE0CE,
        setlist: 0xE6AA,
        "import": 0xE20C,
        organization: 0xE68E,
        error: 0xE4E2,
        warning: 0xE4E0,
        clock: 0xE19A,
        due: 0xE712,
        song: 0xE33C,
        songCount: 0xE2A2,
        recording: 0xE326,
        person: 0xE4C2,
        action: 0xE2DE,
        device: 0xE1E0,
        platform: 0xE560,
        live: 0xE0F2,
        security: 0xE40C,
        asyncResults: 0xE466
    })

    function of(name) {
        const glyph = byName[name]
        return glyph === undefined ? notifications : glyph
    }
}
