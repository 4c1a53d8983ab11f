import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A chord symbol with typographic sharp and flat signs (raised by a tenth of the size,
// the flat 1.3 times as large); a slash chord keeps a plain "/". With `segments`
// ([{ text, chord }] or plain strings) it shows lyric text with chords inside it. Given a
// width it wraps, up to `maximumLineCount` lines (0: any), the last one ending in "…"
// when `elide` and the text goes on. An empty text shows nothing and takes no space.
Item {
    id: root

    property string chord
    property var segments: chord.length > 0 ? [{ text: chord, chord: true }] : []
    property real fontSize: 14
    property color color: AppTheme.textPrimary
    property color chordColor: color
    property string fontFamily: AppTheme.fontFamily
    property int fontWeight: Font.Normal
    property int horizontalAlignment: Text.AlignLeft
    property int maximumLineCount: 0
    property bool elide: true
    readonly property alias lineCount: view.lineCount
    readonly property alias truncated: view.truncated
    readonly property alias text: view.text

    readonly property bool empty: segments.length === 0

    visible: !empty
    implicitWidth: empty ? 0 : view.implicitWidth
    implicitHeight: empty ? 0 : view.implicitHeight

    ChordTextView {
        id: view
        width: root.widthSet ? root.width : implicitWidth
        wrap: root.widthSet
        segments: root.segments
        fontFamily: root.fontFamily
        symbolFontFamily: AppTheme.symbolFontFamily
        fontSize: root.fontSize
        fontWeight: root.fontWeight
        horizontalAlignment: root.horizontalAlignment
        maximumLineCount: root.maximumLineCount
        elide: root.elide
        color: root.color
        chordColor: root.chordColor
    }
    // A width given by the caller (not the text's own) wraps the text.
    readonly property bool widthSet: width > 0 && Math.abs(width - implicitWidth) > 0.5
}
