import QtQuick
import Melodeck.Theme

// One line of text whose digits each take the width of the font's widest digit: tabular
// figures, which this Qt cannot ask of the font, so that a running time keeps its width.
//   TabularFiguresText { text: "1:15"; textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { size: 20 }) }
Row {
    id: root

    property string text
    property textStyle textStyle: AppTextStyles.bodyMedium
    property color color: textStyle.color.valid ? textStyle.color : AppTheme.textPrimary
    readonly property font font: probe.font

    readonly property real digitWidth: {
        let widest = 0
        for (let digit = 0; digit <= 9; ++digit)
            widest = Math.max(widest, metrics.advanceWidth(String(digit)))
        return widest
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
        model: Array.from(root.text)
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
