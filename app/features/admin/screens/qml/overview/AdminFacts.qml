import QtQuick
import Melodeck.Theme
import Melodeck.Admin

// Labelled figures, one row each: the label over three fifths, the figure at the right.
Column {
    id: facts

    // [{label, count}]
    property var rows: []
    property color labelColor: AppTheme.textSecondary

    spacing: 8
    Repeater {
        model: facts.rows
        Item {
            required property var modelData
            width: facts.width
            height: Math.max(label.implicitHeight, figure.implicitHeight)
            AppText {
                id: label
                width: parent.width * 3 / 5
                text: modelData.label
                textStyle: AppTextStyles.bodySmall
                color: facts.labelColor
                wrapMode: Text.Wrap
            }
            AdminAnimatedNumber {
                id: figure
                anchors.right: parent.right
                value: modelData.count
                startFromZero: true
            }
        }
    }
}
