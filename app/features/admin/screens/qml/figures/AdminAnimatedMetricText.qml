import QtQuick
import Melodeck.Theme
import Melodeck.Admin

// A figure inside a sentence: leading text, the number and trailing text on one line, all on
// the baseline of a "0" in the number's style. A counted text gives both texts at once, with
// "{count}" where its language puts the number:
// countText: Tr.plural("admin_dashboard.recordings_short", value, { count: "{count}" })
Row {
    id: metric

    property real value: 0
    property string countText
    readonly property var countParts: countText.split("{count}")
    property string leading: countParts.length > 1 ? countParts[0] : ""
    property string trailing: countParts.length > 1 ? countParts[1] : ""
    property string suffix
    property int fractionDigits: 0
    property var textStyle: AppTextStyles.bodySmall
    property var numberStyle: undefined
    property color textColor: AppTheme.textSecondary
    property bool startFromZero: false
    readonly property var shownNumberStyle: numberStyle !== undefined ? numberStyle : textStyle

    spacing: 0
    // Measures the distance from the top to the baseline of "0" in the number's style.
    AppText {
        id: zero
        visible: false
        text: "0"
        textStyle: metric.shownNumberStyle
    }
    AppText {
        objectName: "adminMetricLeading"
        visible: metric.leading.length > 0
        anchors.baseline: figure.baseline
        text: metric.leading
        textStyle: metric.textStyle
        color: metric.textColor
    }
    AdminNumberBaseline {
        id: figure
        objectName: "adminMetricFigure"
        distance: zero.baselineOffset
        AdminAnimatedNumber {
            value: metric.value
            fractionDigits: metric.fractionDigits
            suffix: metric.suffix
            textStyle: metric.shownNumberStyle
            startFromZero: metric.startFromZero
        }
    }
    AppText {
        objectName: "adminMetricTrailing"
        visible: metric.trailing.length > 0
        anchors.baseline: figure.baseline
        text: metric.trailing
        textStyle: metric.textStyle
        color: metric.textColor
        elide: Text.ElideRight
    }
}
