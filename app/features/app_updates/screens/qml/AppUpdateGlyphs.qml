pragma Singleton
import QtQml

// The icon font's glyphs of the update views.
QtObject {
    readonly property int update: 0xE030
    readonly property int upToDate: 0xE184
    readonly property int appStore: 0xE470
    readonly property int unavailable: 0xE4E2
    readonly property int other: 0xE2CE
}
