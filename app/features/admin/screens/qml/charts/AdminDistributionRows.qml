import QtQuick
import Melodeck.Theme
import Melodeck.Admin

// Rows of a distribution: label, count and share over a thin bar, in up to `maxColumns`.
Flow {
    id: rows

    property var entries: []
    property int maxColumns: 1
    property real textScale: 1
    property var smallStyle
    readonly property int columns: AdminFormat.rowColumns(width, maxColumns, textScale)
    readonly property real cellWidth: AdminFormat.cellWidth(width, columns, 28)

    spacing: 28
    TextMetrics {
        id: percentMetrics
        font: rows.smallStyle ? rows.smallStyle.font : Qt.application.font
        text: AdminFormat.decimal(100, 1) + "%"
    }
    Repeater {
        model: rows.entries
        Column {
            required property var modelData
            objectName: "admin-distribution-row-" + modelData.key
            width: rows.cellWidth
            spacing: 6
            bottomPadding: 10
            Row {
                width: parent.width
                spacing: 0
                AppText {
                    width: (parent.width - 22 - Math.ceil(percentMetrics.width)) * 3 / 5
                    text: modelData.label
                    textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { size: 14, weight: 500, lineHeight: 1.35 })
                    color: modelData.count > 0 ? AppTheme.textSecondary : AppTheme.textMuted
                    elide: Text.ElideRight
                }
                Item { width: 12; height: 1 }
                Item {
                    width: (parent.width - 22 - Math.ceil(percentMetrics.width)) * 2 / 5
                    height: countFigure.implicitHeight
                    AdminAnimatedNumber { id: countFigure; anchors.right: parent.right; value: modelData.count; startFromZero: true }
                }
                Item { width: 10; height: 1 }
                Item {
                    width: Math.ceil(percentMetrics.width)
                    height: shareFigure.implicitHeight
                    AdminAnimatedNumber {
                        id: shareFigure
                        anchors.right: parent.right
                        value: modelData.share * 100
                        fractionDigits: 1
                        suffix: "%"
                        textStyle: rows.smallStyle
                        startFromZero: true
                    }
                }
            }
            AdminAnimatedBar {
                width: parent.width
                value: modelData.share
                color: modelData.color
            }
        }
    }
}
