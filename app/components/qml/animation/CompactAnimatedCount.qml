import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A count in a few characters: 12,345, then 123k, then 1,3M, each part rolling on the
// directional digit path.
Row {
    id: count

    property real value: 0
    property textStyle textStyle: AppTextStyles.bodyMedium
    property color color: AppTheme.textPrimary
    property bool animateFromZero: false
    readonly property var compact: NumberMetrics.compactCount(value)

    AnimatedNumbers {
        value: count.compact.whole
        textStyle: count.textStyle
        color: count.color
        animateFromZero: count.animateFromZero
        useGrouping: count.compact.unit === ""
    }
    AppText {
        visible: count.compact.fraction >= 0
        text: ","
        textStyle: count.textStyle
        color: count.color
    }
    AnimatedNumbers {
        visible: count.compact.fraction >= 0
        value: Math.max(0, count.compact.fraction)
        textStyle: count.textStyle
        color: count.color
        animateFromZero: count.animateFromZero
    }
    AppText {
        visible: count.compact.unit !== ""
        text: count.compact.unit
        textStyle: count.textStyle
        color: count.color
    }
}
