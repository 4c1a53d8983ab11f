import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One user of the directory in the list's form: a table row with metric columns, a card with
// the metrics at its side, or a stacked card. Pressing it opens the user.
AppSurfaceCard {
    id: row

    required property DirectoryListLayout layout
    required property string sort
    required property int itemId
    required property string name
    required property string email
    required property string photo
    required property bool isAdmin
    required property bool isDeleted
    required property string facts
    required property var clients
    required property var createdAt
    required property var lastActive
    required property var metrics
    property var openHandler: null

    readonly property string dateKey: sort === "created_at" ? "created_at" : "last_active"
    readonly property string shortDate: layout.shortDate(dateKey === "created_at" ? createdAt : lastActive)
    readonly property real scale: layout.textScale

    objectName: "admin-user-" + itemId
    handler: () => { if (row.openHandler) row.openHandler() }
    margin: 0
    padding: 0

    Component {
        id: identity
        Row {
            spacing: 12
            AdminAvatar { name: row.name; imageUrl: row.photo; size: 40 }
            Column {
                width: parent.width - 52
                spacing: 3
                Flow {
                    width: parent.width
                    spacing: 6
                    AppText {
                        width: Math.min(implicitWidth, parent.width)
                        text: row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: AppTextStyles.titleSmall
                    }
                    DirectoryLabel { visible: row.isAdmin; text: Tr.t("admin_dashboard.admin") }
                    DirectoryLabel {
                        visible: row.isDeleted
                        text: Tr.t("admin_dashboard.deleted_account")
                        tint: AppTheme.error
                    }
                }
                AppText {
                    visible: row.email !== ""
                    width: parent.width
                    text: row.email
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
                AppText {
                    visible: !row.layout.wide
                    width: parent.width
                    text: Tr.t("common.label_value", { label: Tr.t("admin_dashboard." + row.dateKey), value: row.shortDate })
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
                AppText {
                    width: parent.width
                    text: row.facts
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.labelSmall
                    color: AppTheme.textMuted
                }
                Flow {
                    visible: row.clients.length > 0
                    width: parent.width
                    spacing: 4
                    Repeater {
                        model: row.clients
                        DirectoryLabel { required property string modelData; text: modelData }
                    }
                }
            }
        }
    }
    Component {
        id: compactMetrics
        Grid {
            id: grid
            property real available: width
            columns: row.layout.compactColumns(available)
            rowSpacing: 8
            Repeater {
                model: row.layout.metrics
                DirectoryMetric {
                    required property string modelData
                    width: grid.available / grid.columns
                    key: modelData
                    value: row.metrics[modelData] || 0
                    label: row.layout.metricLabel(modelData)
                    highlighted: row.sort === modelData
                }
            }
        }
    }

    Item {
        width: row.width
        height: form.item ? form.item.height + 28 : 0
        Loader {
            id: form
            x: 14
            y: 14
            width: parent.width - 28
            sourceComponent: row.layout.wide ? table : (row.layout.medium ? medium : narrow)
        }
    }
    Component {
        id: table
        Row {
            readonly property real fixed: 150 * row.scale + row.layout.metrics.length * 88 * row.scale + 30
            height: Math.max(identityBox.height, 40)
            Loader {
                id: identityBox
                width: parent.width - parent.fixed
                sourceComponent: identity
            }
            Column {
                width: 150 * row.scale
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: Tr.t("common.label_value", { label: Tr.t("admin_dashboard." + row.dateKey), value: row.shortDate })
                AppText { text: row.shortDate; textStyle: AppTextStyles.bodySmall; Accessible.ignored: true }
                AppText {
                    text: Tr.t("admin_dashboard." + row.dateKey)
                    textStyle: AppTextStyles.labelSmall
                    color: AppTheme.textMuted
                    Accessible.ignored: true
                }
            }
            Repeater {
                model: row.layout.metrics
                DirectoryMetric {
                    required property string modelData
                    width: 88 * row.scale
                    anchors.verticalCenter: parent.verticalCenter
                    key: modelData
                    value: row.metrics[modelData] || 0
                    label: row.layout.metricLabel(modelData)
                    highlighted: row.sort === modelData
                    alignEnd: true
                }
            }
            AppIcon { glyph: 0xE13A; size: 16; width: 30; color: AppTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Component {
        id: medium
        Row {
            readonly property real metricsWidth: row.layout.metrics.length * 80 * row.scale
            height: Math.max(identityBox.height, metricBox.height)
            Loader { id: identityBox; width: parent.width - parent.metricsWidth - 30; sourceComponent: identity }
            Loader {
                id: metricBox
                width: parent.metricsWidth
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: compactMetrics
            }
            AppIcon { glyph: 0xE13A; size: 16; width: 30; color: AppTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Component {
        id: narrow
        Column {
            spacing: 12
            Row {
                width: parent.width
                Loader { width: parent.width - 30; sourceComponent: identity }
                AppIcon { glyph: 0xE13A; size: 16; width: 30; color: AppTheme.textMuted }
            }
            Rectangle { width: parent.width; height: 1; color: AppTheme.divider }
            Loader { width: parent.width; sourceComponent: compactMetrics }
        }
    }
}
