import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// One metadata entry of a song row: the label above the value (stacked), or both on one line.
Item {
    id: entry

    property string labelKey
    property string value
    property bool stacked: false

    readonly property string label: Tr.t(labelKey)

    implicitWidth: stacked ? Math.max(labelText.implicitWidth, valueText.implicitWidth)
                           : line.implicitWidth
    implicitHeight: stacked ? labelText.implicitHeight + valueText.implicitHeight : line.implicitHeight
    Accessible.name: label + ": " + value

    AppText {
        id: labelText
        visible: entry.stacked
        anchors.right: parent.right
        text: entry.label
        textFormat: Text.PlainText
        maximumLineCount: 1
        textStyle: AppTextStyles.metadata(AppTheme.textSecondary, true)
    }
    AppText {
        id: valueText
        visible: entry.stacked
        anchors.right: parent.right
        anchors.top: labelText.bottom
        text: entry.value
        textFormat: Text.PlainText
        maximumLineCount: 1
        textStyle: AppTextStyles.with(AppTextStyles.metadata(Accent.secondary, true), { weight: 700 })
    }
    Row {
        id: line
        visible: !entry.stacked
        spacing: 4
        AppText {
            text: entry.label
            textFormat: Text.PlainText
            maximumLineCount: 1
            textStyle: AppTextStyles.metadata(AppTheme.textSecondary, true)
        }
        AppText {
            text: entry.value
            textFormat: Text.PlainText
            maximumLineCount: 1
            textStyle: AppTextStyles.with(AppTextStyles.metadata(Accent.secondary, true), { weight: 700 })
        }
    }
}
