import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// A breakdown as one stacked share bar with tiles and a legend (`barMode`), or as rows of
// label, count, share and a thin bar; shares grow from where they stood.
Column {
    id: distribution

    property var items
    property bool barMode: false
    property bool singleColor: false
    property int maxColumns: 1
    property int rowLimit: -1
    property bool expanded: false
    property var featuredKeys: []
    property real textScale: 1

    readonly property AdminDistributionState distributionState: shares

    AdminDistributionState {
        id: shares
        barMode: distribution.barMode
        singleColor: distribution.singleColor
        featuredKeys: distribution.featuredKeys
        primary: Accent.primary
        secondary: Accent.secondary
        success: AppTheme.teal
        danger: AppTheme.error
        items: distribution.items
    }
    readonly property var smallStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 12, color: AppTheme.textSecondary })

    spacing: 0
    // Bar mode.
    AdminShareBar {
        objectName: "adminShareBar"
        visible: distribution.barMode
        width: distribution.width
        height: 20
        segments: shares.segments
        rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
        Accessible.role: Accessible.Graphic
        Accessible.name: shares.accessibleLabel
    }
    Item { visible: distribution.barMode && shares.tiles.length > 0; width: 1; height: 14 }
    Flow {
        id: tiles
        visible: distribution.barMode && shares.tiles.length > 0
        width: distribution.width
        spacing: 16
        readonly property int columns: AdminFormat.tileColumns(width, shares.tiles.length, distribution.textScale)
        readonly property real tileWidth: AdminFormat.cellWidth(width, columns, 16)
        Repeater {
            model: distribution.barMode ? shares.tiles : []
            Column {
                required property var modelData
                objectName: "admin-distribution-tile-" + modelData.key
                width: tiles.tileWidth
                spacing: 6
                Row {
                    spacing: 6
                    width: parent.width
                    Rectangle { width: 7; height: 7; radius: 3.5; color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
                    AppText { width: parent.width - 13; text: modelData.label; textStyle: distribution.smallStyle; elide: Text.ElideRight }
                }
                AdminAnimatedNumber {
                    value: modelData.count
                    textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 20, weight: 700, lineHeight: 1.25, color: AppTheme.textPrimary })
                    startFromZero: true
                }
                AdminAnimatedNumber {
                    value: modelData.share * 100
                    fractionDigits: 1
                    suffix: "%"
                    textStyle: distribution.smallStyle
                    startFromZero: true
                }
            }
        }
    }
    Item { visible: distribution.barMode && shares.legend.length > 0; width: 1; height: 16 }
    Flow {
        visible: distribution.barMode && shares.legend.length > 0
        width: distribution.width
        spacing: 16
        Repeater {
            model: distribution.barMode ? shares.legend : []
            Row {
                required property var modelData
                objectName: "admin-distribution-legend-" + modelData.key
                spacing: 6
                Rectangle { width: 6; height: 6; radius: 3; color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
                AppText { text: modelData.label + " "; textStyle: distribution.smallStyle }
                AdminAnimatedNumber { value: modelData.count; textStyle: distribution.smallStyle; startFromZero: true }
            }
        }
    }
    // Row mode.
    AppText {
        visible: !distribution.barMode && shares.tiles.length === 0
        text: Tr.t("admin_dashboard.no_data")
        textStyle: distribution.smallStyle
    }
    AdminDistributionRows {
        visible: !distribution.barMode
        width: distribution.width
        entries: distribution.rowLimit >= 0 ? shares.tiles.slice(0, distribution.rowLimit) : shares.tiles
        maxColumns: distribution.maxColumns
        textScale: distribution.textScale
        smallStyle: distribution.smallStyle
    }
    SizeFadeVisibility {
        visible: !distribution.barMode && distribution.rowLimit >= 0
        width: distribution.width
        shown: distribution.expanded && shares.tiles.length > distribution.rowLimit
        duration: Motion.ms(320)
        Column {
            width: distribution.width
            Item { width: 1; height: 16 }
            AdminDistributionRows {
                width: distribution.width
                entries: distribution.rowLimit >= 0 ? shares.tiles.slice(distribution.rowLimit) : []
                maxColumns: distribution.maxColumns
                textScale: distribution.textScale
                smallStyle: distribution.smallStyle
            }
        }
    }
}
