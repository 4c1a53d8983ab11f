import QtQuick
import Melodeck.Theme

// Four cells sharing the width 3 : 3 : 2 : 3 and a slot for the chevron, so that the header
// and every wide row line up.
Item {
    id: columns

    property var cells: []
    property bool header: false
    readonly property real slot: 28
    readonly property real unit: (width - slot) / 11
    readonly property var widths: [3 * unit, 3 * unit, 2 * unit, 3 * unit]
    readonly property var starts: [0, 3 * unit, 6 * unit, 8 * unit]

    implicitHeight: 20
    Repeater {
        model: columns.header ? columns.cells : []
        AppText {
            required property int index
            required property string modelData
            x: columns.starts[index]
            width: columns.widths[index]
            horizontalAlignment: index >= 2 ? Text.AlignRight : Text.AlignLeft
            text: modelData
            textStyle: AppTextStyles.labelSmall
            color: AppTheme.textMuted
            elide: Text.ElideRight
        }
    }
}
