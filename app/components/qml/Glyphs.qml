pragma Singleton
import QtQml

// Icon-font code points of the menus, dialogs, pickers, toasts and panels.
QtObject {
    readonly property int caretUp: 0xE13C
    readonly property int caretDown: 0xE136
    readonly property int caretLeft: 0xE138
    readonly property int caretRight: 0xE13A
    readonly property int check: 0xE182
    readonly property int close: 0xE4F6
    readonly property int error: 0xE4F8
    readonly property int success: 0xE184
    readonly property int notification: 0xE0CE
    readonly property int gallery: 0xE836
    readonly property int camera: 0xE10E
    readonly property int trash: 0xE4A6
    readonly property int reset: 0xE038
    readonly property int scopeAll: 0xE634
    readonly property int scopePersonal: 0xE4C2
    readonly property int scopeOrganization: 0xE68E
    readonly property int more: 0xE1FE
    readonly property int shieldCheck: 0xE40C
    readonly property int userMinus: 0xE4CE
    readonly property int buildings: 0xE102
    readonly property int devices: 0xEBA4
    readonly property int deviceMobile: 0xE1E0
    readonly property int desktop: 0xE560
    readonly property int broadcast: 0xE0F2
    readonly property int listBullets: 0xE2F2
    readonly property int musicNotes: 0xE340
    readonly property int key: 0xE2D6
}
