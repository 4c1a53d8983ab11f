import QtQuick
import Melodeck.Theme
import Melodeck.Admin

// Small labelled figures in up to three columns of at least 86; a short last row shares the
// whole width.
Flow {
    id: mini

    // [{label, count, fractionDigits, suffix}]
    property var rows: []
    property real textScale: 1
    readonly property int columns: AdminFormat.sectionColumns(width, 86, 3, 16, textScale)
    readonly property int lastRowStart: rows.length - (rows.length % columns === 0 ? columns : rows.length % columns)

    spacing: 16
    Repeater {
        model: mini.rows
        AdminOverviewMetric {
            required property var modelData
            required property int index
            readonly property int share: index >= mini.lastRowStart ? mini.rows.length - mini.lastRowStart : mini.columns
            width: AdminFormat.cellWidth(mini.width, share, 16)
            label: modelData.label
            value: Component {
                AdminAnimatedNumber {
                    value: modelData.count
                    fractionDigits: modelData.fractionDigits || 0
                    suffix: modelData.suffix || ""
                    textStyle: AppTextStyles.titleLarge
                }
            }
        }
    }
}
