import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A chord symbol with typographic sharp and flat signs (raised by a tenth of the size,
// the flat 1.3 times as large); a slash chord keeps a plain "/".
Item {
    id: root

    property string chord
    property real fontSize: 14
    property color color: AppTheme.textPrimary
    property string fontFamily: AppTheme.fontFamily
    property int horizontalAlignment: Text.AlignLeft

    readonly property var spans: ControlMetrics.chordSpans(chord)
    readonly property real baselineY: Math.max(textMetrics.ascent,
                                              symbolMetrics.ascent * 1.3 + fontSize / 10)

    visible: chord.length > 0
    implicitWidth: row.implicitWidth
    implicitHeight: chord.length > 0 ? baselineY + textMetrics.descent : 0

    FontMetrics { id: textMetrics; font.family: root.fontFamily; font.pixelSize: root.fontSize }
    FontMetrics { id: symbolMetrics; font.family: AppTheme.symbolFontFamily; font.pixelSize: root.fontSize }

    Row {
        id: row
        x: root.horizontalAlignment === Text.AlignRight ? root.width - width
         : root.horizontalAlignment === Text.AlignHCenter ? (root.width - width) / 2 : 0
        Repeater {
            model: root.spans
            Text {
                text: modelData.text
                color: root.color
                font.family: modelData.accidental ? AppTheme.symbolFontFamily : root.fontFamily
                font.pixelSize: Math.round(root.fontSize * modelData.sizeFactor)
                font.weight: Font.Normal
                renderType: Text.QtRendering
                y: root.baselineY - baselineOffset - (modelData.accidental ? root.fontSize / 10 : 0)
            }
        }
    }
}
