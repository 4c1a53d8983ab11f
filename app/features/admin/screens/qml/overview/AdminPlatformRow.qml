import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One platform of the app versions: its name, latest version and counts; a platform with
// versions unfolds into them.
Column {
    id: row

    property var platform
    property bool loading: false
    property bool compact: false
    property bool expanded: false
    signal toggled()

    readonly property bool canUnfold: !!platform && platform.hasVersions
    readonly property real unit: (width - 28) / 11

    spacing: 0
    Item {
        id: summary
        objectName: "admin-platform-summary-" + row.platform.platform
        width: row.width
        height: row.compact ? compactColumn.implicitHeight + 16 : 44
        Accessible.role: row.canUnfold ? Accessible.Button : Accessible.StaticText
        Accessible.name: row.platform.label
        Accessible.checkable: row.canUnfold
        Accessible.checked: row.canUnfold && row.expanded
        TapHandler {
            enabled: row.canUnfold
            onTapped: row.toggled()
        }
        // Wide layout.
        Item {
            visible: !row.compact
            anchors.fill: parent
            AppText {
                width: 3 * row.unit
                anchors.verticalCenter: parent.verticalCenter
                text: row.platform.label
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
                color: row.platform.users > 0 ? AppTheme.textPrimary : AppTheme.textMuted
                elide: Text.ElideRight
            }
            AdminLatestVersion {
                x: 3 * row.unit
                width: 3 * row.unit
                anchors.verticalCenter: parent.verticalCenter
                version: row.platform.latestVersion
                loading: row.loading
            }
            Item {
                x: 6 * row.unit
                width: 2 * row.unit
                height: parent.height
                AdminAnimatedNumber { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; value: row.platform.users; startFromZero: true }
            }
            Item {
                x: 8 * row.unit
                width: 3 * row.unit
                height: parent.height
                AdminAnimatedNumber { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; value: row.platform.active; startFromZero: true }
            }
            AdminChevron { x: parent.width - 22; anchors.verticalCenter: parent.verticalCenter; visible: row.canUnfold; turned: row.expanded }
        }
        // Compact layout.
        Column {
            id: compactColumn
            visible: row.compact
            y: 8
            width: parent.width
            spacing: 6
            Item {
                width: parent.width
                height: 20
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.platform.label
                    textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
                    color: row.platform.users > 0 ? AppTheme.textPrimary : AppTheme.textMuted
                }
                AdminLatestVersion {
                    anchors.right: parent.right
                    anchors.rightMargin: 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    alignRight: true
                    version: row.platform.latestVersion
                    loading: row.loading
                }
                AdminChevron { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; visible: row.canUnfold; turned: row.expanded }
            }
            Row {
                width: parent.width
                Repeater {
                    model: [{ key: "users", count: row.platform.users }, { key: "active_30d", count: row.platform.active }]
                    Row {
                        required property var modelData
                        width: compactColumn.width / 2
                        spacing: 6
                        AppText { text: Tr.t("admin_dashboard." + modelData.key); textStyle: AppTextStyles.labelSmall; color: AppTheme.textMuted }
                        AdminAnimatedNumber { value: modelData.count; startFromZero: true }
                    }
                }
            }
        }
    }
    Item {
        width: row.width
        clip: true
        height: row.expanded && row.canUnfold ? versions.implicitHeight + 12 : 0
        Behavior on height { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.InOutQuad } }
        AdminDistribution {
            id: versions
            visible: row.expanded && row.canUnfold
            width: parent.width
            items: row.platform.versions
            singleColor: true
            maxColumns: 1
        }
    }
    Rectangle { width: row.width; height: 1; color: AppTheme.divider }
}
