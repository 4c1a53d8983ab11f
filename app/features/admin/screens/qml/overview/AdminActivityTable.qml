import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Admin

// Active, new and signed-in users over 1, 7 and 30 days.
Column {
    id: table

    property var active: [0, 0, 0]
    property var created: [0, 0, 0]
    property var loggedIn: [0, 0, 0]
    readonly property var periods: [Tr.t("admin_dashboard.days_1"), Tr.t("admin_dashboard.days_7"),
                                    Tr.t("admin_dashboard.days_30")]
    readonly property real labelWidth: width * 0.37
    readonly property real cellWidth: (width - labelWidth) / 3

    spacing: 10
    Row {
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
    }
    AdminActivityRow { label: Tr.t("admin_dashboard.activity_active"); values: table.active }
    AdminActivityRow { label: Tr.t("admin_dashboard.activity_new"); values: table.created }
    AdminActivityRow { label: Tr.t("admin_dashboard.activity_logged_in"); values: table.loggedIn }

    component AdminActivityRow: Row {
        id: row
        property string label
        property var values: [0, 0, 0]
        objectName: "adminActivityRow"
        height: 20
        AppText {
            width: table.labelWidth
            text: row.label
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
            elide: Text.ElideRight
        }
        Repeater {
            model: 3
            Item {
                required property int index
                width: table.cellWidth
                height: 20
                AdminAnimatedNumber {
                    anchors.right: parent.right
                    value: row.values[index]
                    startFromZero: true
                    Accessible.name: row.label + ", " + table.periods[index]
                }
            }
        }
    }
}
