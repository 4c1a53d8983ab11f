import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// A figure whose digits roll into place: the integer part, then with fraction digits the
// locale's separator and the fraction (leading zeros kept), then the suffix. Accessibility
// reads the whole figure as one label.
Row {
    id: figure

    property real value: 0
    property int fractionDigits: 0
    property string suffix
    property var textStyle: undefined
    property bool startFromZero: false

    // Reading Tr.locale makes a switch of the language give the figure its new separators.
    readonly property var parts: Tr.locale.length >= 0 ? AdminFormat.numberParts(value, fractionDigits, suffix) : ({})
    // Without a style: the small body style, semi-bold, grey for 0 and light otherwise.
    readonly property var shownStyle: textStyle !== undefined
                                      ? textStyle : AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
    readonly property color shownColor: textStyle !== undefined
                                        ? (textStyle.color.valid ? textStyle.color : AppTheme.textPrimary)
                                        : (value === 0 ? AppTheme.textMuted : AppTheme.textPrimary)

    Accessible.role: Accessible.StaticText
    Accessible.name: parts.accessibleLabel

    AnimatedNumbers {
        objectName: "adminNumberInteger"
        value: figure.parts.integerPart
        textStyle: figure.shownStyle
        color: figure.shownColor
        minDuration: 840
        maxDuration: 1200
        durationPerStep: 8
        animateFromZero: figure.startFromZero
        minDigits: 1
        useGrouping: true
        groupingSeparator: figure.parts.groupingSeparator
        speed: 2
        mode: 3
        Accessible.ignored: true
    }
    AppText {
        visible: figure.fractionDigits > 0
        text: figure.parts.decimalSeparator
        textStyle: figure.shownStyle
        color: figure.shownColor
        Accessible.ignored: true
    }
    AnimatedNumbers {
        objectName: "adminNumberFraction"
        visible: figure.fractionDigits > 0
        value: figure.parts.fractionPart
        textStyle: figure.shownStyle
        color: figure.shownColor
        minDuration: 840
        maxDuration: 1200
        durationPerStep: 8
        animateFromZero: figure.startFromZero
        minDigits: Math.max(1, figure.fractionDigits)
        trimLeadingZeros: false
        speed: 2
        mode: 3
        Accessible.ignored: true
    }
    AppText {
        visible: figure.suffix.length > 0
        text: figure.suffix
        textStyle: figure.shownStyle
        color: figure.shownColor
        Accessible.ignored: true
    }
}
