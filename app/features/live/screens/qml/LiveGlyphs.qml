pragma Singleton
import QtQml

// Icon-font code points of the live controls and the session log.
QtObject {
    readonly property int syncOn: 0xE2E2
    readonly property int syncOff: 0xE2E4
    readonly property int participants: 0xE4D6
    readonly property int participant: 0xE4C2
    readonly property int sessionStarted: 0xE3D0
    readonly property int sessionEnded: 0xE46C
    readonly property int participantJoined: 0xE428
    readonly property int participantLeft: 0xE42A
    readonly property int leadership: 0xE614
    readonly property int currentSong: 0xE33E
    readonly property int setlistSongs: 0xE2F2
    readonly property int pause: 0xE39E
    readonly property int generic: 0xE1A0
    readonly property int loadError: 0xE4E0
}
