pragma Singleton
import QtQml

// Icon-font code points of the library's dialogs.
QtObject {
    readonly property int musicNote: 0xE33C
    readonly property int lock: 0xE2FA
    readonly property int warning: 0xE4E0
    readonly property int retry: 0xE036
    readonly property int trash: 0xE4A6
    readonly property int personal: 0xE4C2
    readonly property int organization: 0xE68E
    readonly property int checkCircle: 0xE184
}
