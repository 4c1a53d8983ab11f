import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One organisation of the directory in the list's form; only its owner line is pressable.
AppSurfaceCard {
    id: row

    required property DirectoryListLayout layout
    required property string sort
    required property int itemId
    required property string name
    required property string photo
    required property string typeLabel
    required property string status
    required property string statusLabel
    required property var createdAt
    required property var lastLiveAt
    required property var metrics
    required property string ownerText
    property var ownerHandler: null

    readonly property real scale: layout.textScale

    objectName: "admin-org-" + itemId
    margin: 0
    padding: 0

    component DateLine: AppText {
        property string key
        property var date
        text: Tr.t("common.label_value", { label: Tr.t("admin_dashboard." + key), value: row.layout.shortDate(date) })
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: row.sort === key ? 700 : 400 })
        color: row.sort === key ? AppTheme.textPrimary : AppTheme.textSecondary
    }
    Component {
        id: dates
        Column {
            DateLine { key: "created_at"; date: row.createdAt }
            DateLine { key: "last_live_at"; date: row.lastLiveAt }
        }
    }
    Component {
        id: owner
        AbstractOwnerLink {}
    }
    component AbstractOwnerLink: Item {
        objectName: "admin-org-owner-" + row.itemId
        width: parent ? parent.width : 200
        height: Math.max(40, ownerLabel.implicitHeight)
        Accessible.role: Accessible.Button
        Accessible.name: row.ownerText
        AppText {
            id: ownerLabel
            width: parent.width - 30
            anchors.verticalCenter: parent.verticalCenter
            text: row.ownerText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        AppIcon { x: parent.width - 30; width: 30; glyph: 0xE13A; size: 16; color: AppTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
        TapHandler { onTapped: if (row.ownerHandler) row.ownerHandler() }
    }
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
                    DirectoryLabel { text: row.typeLabel }
                    DirectoryLabel {
                        visible: row.status !== "active"
                        text: row.statusLabel
                        tint: row.status === "deleted" ? AppTheme.error : "transparent"
                    }
                }
                Loader { visible: !row.layout.wide; active: visible; sourceComponent: dates }
                Loader {
                    visible: row.layout.wide || row.layout.medium
                    active: visible
                    width: parent.width
                    sourceComponent: owner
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
            readonly property real fixed: 150 * row.scale + row.layout.metrics.length * 88 * row.scale
            height: Math.max(identityBox.height, 40)
            Loader { id: identityBox; width: parent.width - parent.fixed; sourceComponent: identity }
            Loader { width: 150 * row.scale; anchors.verticalCenter: parent.verticalCenter; sourceComponent: dates }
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
        }
    }
    Component {
        id: medium
        Row {
            readonly property real metricsWidth: row.layout.metrics.length * 80 * row.scale
            height: Math.max(identityBox.height, metricBox.height)
            Loader { id: identityBox; width: parent.width - parent.metricsWidth; sourceComponent: identity }
            Loader { id: metricBox; width: parent.metricsWidth; anchors.verticalCenter: parent.verticalCenter; sourceComponent: compactMetrics }
        }
    }
    Component {
        id: narrow
        Column {
            spacing: 10
            Loader { width: parent.width; sourceComponent: identity }
            Loader { width: parent.width; sourceComponent: owner }
            Rectangle { width: parent.width; height: 1; color: AppTheme.divider }
            Loader { width: parent.width; sourceComponent: compactMetrics }
        }
    }
}
