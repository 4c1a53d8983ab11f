import QtQuick
import Melodeck.Theme
import Melodeck.Admin

// Active, new and signed-in users over 1, 7 and 30 days.
Grid {
    id: table

    property var active: [0, 0, 0]
    property var created: [0, 0, 0]
    property var loggedIn: [0, 0, 0]
    readonly property var periods: [AdminFormat.label("days_1"), AdminFormat.label("days_7"),
                                    AdminFormat.label("days_30")]
    readonly property real labelWidth: width * 0.37
    readonly property real cellWidth: (width - labelWidth) / 3

    columns: 4
    rowSpacing: 10
    Item { width: table.labelWidth; height: 1 }
    Repeater {
        model: table.periods
        AppText {
            required property var modelData
            width: table.cellWidth
            horizontalAlignment: Text.AlignRight
            text: modelData
            textStyle: AppTextStyles.labelSmall
            color: AppTheme.textMuted
        }
    }
    Repeater {
        model: [
            { label: AdminFormat.label("activity_active"), values: table.active },
            { label: AdminFormat.label("activity_new"), values: table.created },
            { label: AdminFormat.label("activity_logged_in"), values: table.loggedIn }
        ]
        delegate: Repeater {
            id: rowRepeater
            required property var modelData
            readonly property var row: modelData
            model: 4
            Item {
                required property int index
                width: index === 0 ? table.labelWidth : table.cellWidth
                height: 20
                AppText {
                    visible: index === 0
                    width: parent.width
                    text: rowRepeater.row.label
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    elide: Text.ElideRight
                }
                AdminAnimatedNumber {
                    visible: index > 0
                    anchors.right: parent.right
                    value: index > 0 ? rowRepeater.row.values[index - 1] : 0
                    startFromZero: true
                    Accessible.name: rowRepeater.row.label + ", " + (index > 0 ? table.periods[index - 1] : "")
                }
            }
        }
    }
}
