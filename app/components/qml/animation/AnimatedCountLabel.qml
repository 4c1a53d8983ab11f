import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// A counted text whose number rolls: the plural text of `key` for `count`, with the animated
// digits where the language puts the number ("12 set lists", "셋리스트 12개").
Row {
    id: label

    property string key
    property int count: 0
    property textStyle textStyle: AppTextStyles.bodyMedium
    property color color: AppTheme.textPrimary
    property alias numberObjectName: number.objectName

    // The text before and after the number; a space at the seam becomes a gap.
    readonly property var parts: Tr.plural(key, count, { count: "{count}" }).split("{count}")
    readonly property string before: parts[0]
    readonly property string after: parts.length > 1 ? parts[1] : ""

    AppText {
        visible: text !== ""
        text: label.before.trim()
        rightPadding: /\s$/.test(label.before) ? 6 : 0
        textStyle: label.textStyle
        color: label.color
    }
    AnimatedNumbers {
        id: number
        value: label.count
        textStyle: label.textStyle
        color: label.color
    }
    AppText {
        visible: text !== ""
        text: label.after.trim()
        leftPadding: /^\s/.test(label.after) ? 6 : 0
        textStyle: label.textStyle
        color: label.color
    }
}
