import QtQuick
import Melodeck.Theme

// One headline figure: its label (one or two lines reserved), the value and an optional
// detail; with `onTap` it is a button.
Item {
    id: metric

    property string label
    property bool twoLineLabel: false
    property Component value: null
    property Component detail: null
    property var onTap: null

    implicitHeight: column.implicitHeight
    Column {
        id: column
        width: metric.width
        spacing: 6
        AppText {
            width: parent.width
            text: metric.label
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 12 })
            color: AppTheme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: metric.twoLineLabel ? 2 : 1
            elide: Text.ElideRight
            height: Math.max(implicitHeight, 12 * (textStyle.lineHeight > 0 ? textStyle.lineHeight : 1.4)
                                             * (metric.twoLineLabel ? 2 : 1))
        }
        Loader {
            id: valueSlot
            sourceComponent: metric.value
            scale: item && item.implicitWidth > metric.width ? metric.width / item.implicitWidth : 1
            transformOrigin: Item.TopLeft
        }
        Loader {
            active: metric.detail !== null
            visible: active
            width: parent.width
            sourceComponent: metric.detail
        }
    }
    Accessible.role: metric.onTap ? Accessible.Button : Accessible.NoRole
    Accessible.name: metric.label
    TapHandler {
        enabled: metric.onTap !== null
        onTapped: metric.onTap()
    }
    HoverHandler {
        enabled: metric.onTap !== null
        cursorShape: Qt.PointingHandCursor
    }
}
