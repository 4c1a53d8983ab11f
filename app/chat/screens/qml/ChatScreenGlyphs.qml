pragma Singleton
import QtQml

// Code points of the icon font's glyphs the chat screens draw.
QtObject {
    readonly property int chats: 0xE17E
    readonly property int newChat: 0xE16C
    readonly property int arrowRight: 0xE06C
    readonly property int caretDown: 0xE136
    readonly property int back: 0xE058
    readonly property int sets: 0xE10A
    readonly property int organizations: 0xE68E
    readonly property int members: 0xE4D6
    readonly property int available: 0xE184
    readonly property int blocked: 0xE3DE
    readonly property int openSet: 0xE06C
    readonly property int leave: 0xE42A
}
