pragma Singleton
import QtQml

// Code points of the icon font's glyphs the organisation views use.
QtObject {
    readonly property int add: 0xE3D4
    readonly property int upload: 0xE4C0
    readonly property int edit: 0xE3B4
    readonly property int location: 0xE316
    readonly property int chat: 0xE16C
    readonly property int presentation: 0xE654
    readonly property int owner: 0xE614
    readonly property int member: 0xE4C2
    readonly property int members: 0xE4D6
    readonly property int forward: 0xE13A
    readonly property int leave: 0xE42A
    readonly property int remove: 0xE4A6
    readonly property int granted: 0xE184
    readonly property int notGranted: 0xE4F8
    readonly property int editingGroup: 0xE3B4
    readonly property int actionsGroup: 0xE2DE
    readonly property int permissions: 0xE40C
    readonly property int organization: 0xE102
    readonly property int overview: 0xE272
    readonly property int more: 0xE1FE
    readonly property int close: 0xE4F6
}
