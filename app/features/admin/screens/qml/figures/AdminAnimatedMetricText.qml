import QtQuick
import Melodeck.Theme
import Melodeck.Admin

// A figure inside a sentence: leading text, the number and trailing text on one line, their
// bottoms aligned.
Row {
    id: metric

    property real value: 0
    property string leading
    property string trailing
    property string suffix
    property int fractionDigits: 0
    property var textStyle: AppTextStyles.bodySmall
    property var numberStyle: undefined
    property color textColor: AppTheme.textSecondary
    property bool startFromZero: false

    spacing: 0
    AppText {
        visible: metric.leading.length > 0
        anchors.bottom: number.bottom
        text: metric.leading
        textStyle: metric.textStyle
        color: metric.textColor
    }
    AdminAnimatedNumber {
        id: number
        value: metric.value
        fractionDigits: metric.fractionDigits
        suffix: metric.suffix
        textStyle: metric.numberStyle !== undefined ? metric.numberStyle : metric.textStyle
        startFromZero: metric.startFromZero
    }
    AppText {
        visible: metric.trailing.length > 0
        anchors.bottom: number.bottom
        text: metric.trailing
        textStyle: metric.textStyle
        color: metric.textColor
        elide: Text.ElideRight
    }
}
