import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The last 30 days in bars and counts, and the latest dated activity.
AdminDashboardSection {
    id: section

    property AdminUserDetailScreenState detail

    title: Tr.t("admin_dashboard.user_activity_section")
    AdminSectionColumns {
        width: parent.width
        minColumnWidth: 300
        spacing: 32
        runSpacing: 28
        AdminPanelSection {
            objectName: "adminUserActivity"
            title: Tr.t("admin_dashboard.recent_30d")
            Repeater {
                model: section.detail.activityBars
                Column {
                    required property var modelData
                    required property int index
                    width: parent.width
                    spacing: 6
                    CountRow { width: parent.width; label: modelData.label; count: modelData.count }
                    AdminAnimatedBar {
                        objectName: "admin-user-activity-bar-" + modelData.key
                        width: parent.width
                        value: modelData.fraction
                        color: index === 0 ? Accent.primary : (index === 1 ? Accent.secondary : Accent.specular)
                        Accessible.ignored: true
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: AppTheme.divider }
            Repeater {
                model: ["imports_total", "imports_30d", "ai_imports_this_month"]
                CountRow {
                    required property string modelData
                    width: parent.width
                    label: Tr.t("admin_dashboard." + modelData)
                    count: section.detail.counts[modelData] || 0
                }
            }
        }
        AdminPanelSection {
            objectName: "adminUserLatestActivity"
            title: Tr.t("admin_dashboard.latest_activity")
            Repeater {
                model: section.detail.latestActivity
                Row {
                    required property var modelData
                    required property int index
                    width: parent.width
                    spacing: 12
                    Column {
                        Rectangle {
                            width: 28
                            height: 28
                            radius: 14
                            color: Qt.rgba(1, 1, 1, 0.05)
                            AppIcon {
                                anchors.centerIn: parent
                                glyph: modelData.key === "last_live" ? Glyphs.broadcast : (modelData.key === "last_setlist" ? Glyphs.listBullets : Glyphs.musicNotes)
                                size: 16
                                color: modelData.dated ? Accent.primary : AppTheme.textMuted
                            }
                        }
                        Rectangle {
                            visible: index < 2
                            x: 13.5
                            width: 1
                            height: 18
                            color: AppTheme.divider
                        }
                    }
                    AdminDetailFact {
                        objectName: "admin-user-event-" + index
                        width: parent.width - 40
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
        }
    }

    // A label with an animated count at its right end.
    component CountRow: Item {
        property string label
        property real count: 0
        implicitHeight: Math.max(countLabel.implicitHeight, countValue.implicitHeight)
        AppText {
            id: countLabel
            width: parent.width - countValue.width - 8
            text: parent.label
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        AdminAnimatedNumber {
            id: countValue
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: parent.count
        }
    }
}
