import QtQuick
import Melodeck.Theme

// One line of text whose digits each take the width of the font's widest digit: tabular
// figures, which this Qt cannot ask of the font, so that a running time keeps its width.
//   TabularFiguresText { text: "1:15"; textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { size: 20 }) }
//   TabularFiguresText { text: "01:05:00"; maximumWidth: parent.width - 16 }   // cut with "…"
Row {
    id: root

    property string text
    property textStyle textStyle: AppTextStyles.bodyMedium
    property color color: textStyle.color.valid ? textStyle.color : AppTheme.textPrimary
    readonly property font font: probe.font

    // With a width of at least 0 a longer text is cut and ends in an ellipsis.
    property real maximumWidth: -1
    readonly property real digitWidth: {
        let widest = 0
        for (let digit = 0; digit <= 9; ++digit)
            widest = Math.max(widest, metrics.advanceWidth(String(digit)))
        return widest
    }
    function characterWidth(character) {
        return character >= "0" && character <= "9" ? digitWidth : metrics.advanceWidth(character)
    }
    readonly property var shownCharacters: {
        const characters = Array.from(root.text)
        if (maximumWidth < 0)
            return characters
        let total = 0
        for (const character of characters)
            total += characterWidth(character)
        if (total <= maximumWidth)
            return characters
        const room = maximumWidth - metrics.advanceWidth("\u2026")
        let used = 0
        let kept = 0
        while (kept < characters.length && used + characterWidth(characters[kept]) <= room)
            used += characterWidth(characters[kept++])
        return characters.slice(0, kept).concat(["\u2026"])
    }

    AppText {
        id: probe
        visible: false
        textStyle: root.textStyle
    }
    FontMetrics {
        id: metrics
        font: probe.font
    }
    Repeater {
        model: root.shownCharacters
        AppText {
            required property string modelData
            width: modelData >= "0" && modelData <= "9" ? root.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            text: modelData
            textFormat: Text.PlainText
            textStyle: root.textStyle
            color: root.color
        }
    }
}
