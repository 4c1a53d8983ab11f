pragma Singleton
import QtQuick

// The live controls' colours and code points of the icon font (Phosphor) by role.
QtObject {
    readonly property color surface: Qt.rgba(0x14 / 255, 0x14 / 255, 0x26 / 255, 0.94)
    readonly property color red: "#FF5C6C"
    readonly property color green: "#3DDC97"
    readonly property color amber: "#FFB547"

    readonly property int joinLive: 0xE428
    readonly property int start: 0xE3D0
    readonly property int end: 0xE46C
    readonly property int pause: 0xE39E
    readonly property int requestLeadership: 0xE57E
    readonly property int requestSong: 0xEB7C
    readonly property int songRequests: 0xE6AC
    readonly property int inviteAll: 0xE324
    readonly property int addSong: 0xE3D4
    readonly property int close: 0xE4F6
    readonly property int check: 0xE182
    readonly property int songChange: 0xE83C
    readonly property int transposeChange: 0xE098
    readonly property int leadership: 0xE614
    readonly property int waiting: 0xE2B8
    readonly property int leaderPosition: 0xE316
    readonly property int follow: 0xEADE
    readonly property int leadershipAvailable: 0xE298
    readonly property int paused: 0xE3A0
    readonly property int songList: 0xE2F6
}
