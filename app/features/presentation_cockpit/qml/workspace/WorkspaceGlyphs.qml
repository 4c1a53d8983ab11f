pragma Singleton
import QtQml

// Code points of the icon font's glyphs that the presentation workspace draws.
QtObject {
    readonly property int close: 0xE4F6
    readonly property int settings: 0xE270
    readonly property int edit: 0xE3B4
    readonly property int update: 0xE182
    readonly property int check: 0xE182
    readonly property int openOutput: 0xE58C
    readonly property int closeOutput: 0xE46C
    readonly property int refresh: 0xE094
    readonly property int apply: 0xE184
    readonly property int blankSlide: 0xE45E
    readonly property int follow: 0xE2DE
    readonly property int keep: 0xE3D2
    readonly property int add: 0xE3D4
    readonly property int upload: 0xE4C0
    readonly property int save: 0xE248
    readonly property int trash: 0xE4A6
    readonly property int image: 0xE2CA
    readonly property int video: 0xE4DA
    readonly property int document: 0xE230
    readonly property int pdf: 0xE702
    readonly property int imageBroken: 0xE7A8
    readonly property int countdown: 0xE492
    readonly property int play: 0xE3D0
    readonly property int filter: 0xE266
    readonly property int search: 0xE30C
    readonly property int reset: 0xE038
    readonly property int warning: 0xE4E0
    readonly property int info: 0xE2CE
    readonly property int songSlide: 0xE340
}
