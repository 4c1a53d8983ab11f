import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A list-form menu row: an icon box, the label and an optional description. A disabled
// row is dimmed and runs its `disabledTapHandler` instead of choosing.
T.AbstractButton {
    id: row

    property var item: ({})
    property color feedbackColor: "#6C63FF"
    property var selectHandler: null
    // Radii of the panel corners this row touches (first and last rows).
    property real topRadius: 0
    property real bottomRadius: 0

    readonly property bool itemEnabled: item.enabled !== false
    readonly property bool hasDescription: !!item.description
    readonly property color contentColor: item.destructive ? "#FF5555" : "#F0F0FF"
    readonly property color feedback: item.destructive ? "#FF5555" : feedbackColor

    // An entry may name its row, for finding it in the window.
    objectName: item.objectName || ""
    width: parent ? parent.width : 244
    height: PopupMenuMetrics.actionMenuRowHeight(hasDescription, item.descriptionMaxLines || 1)
    opacity: itemEnabled ? 1 : 0.3
    onClicked: {
        if (itemEnabled) {
            if (selectHandler)
                selectHandler(item.value)
        } else if (item.disabledTapHandler) {
            item.disabledTapHandler()
        }
    }

    background: CornerRect {
        topLeftRadius: row.topRadius
        topRightRadius: row.topRadius
        bottomLeftRadius: row.bottomRadius
        bottomRightRadius: row.bottomRadius
        color: row.down ? AppTheme.withOpacity(row.feedback, 0.12)
                        : row.hovered || row.visualFocus ? AppTheme.withOpacity(row.feedback, 0.06)
                                                         : "transparent"
        Behavior on color { ColorAnimation { duration: Motion.ms(200) } }
    }
    contentItem: Item {
        Rectangle {
            x: 10
            width: 28
            height: 28
            radius: 8
            anchors.verticalCenter: parent.verticalCenter
            color: AppTheme.withOpacity(row.contentColor, 0.08)
            border.width: 1
            border.color: AppTheme.withOpacity(row.contentColor, 0.08)
            AppIcon { anchors.centerIn: parent; glyph: row.item.icon || 0; size: 16; color: row.contentColor }
        }
        Column {
            x: 48
            width: parent.width - 48 - 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            AppText {
                width: parent.width
                text: row.item.label || ""
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge,
                                              { size: 13, weight: row.hasDescription ? 700 : 600, letterSpacing: 0 })
                color: row.contentColor
            }
            AppText {
                visible: row.hasDescription
                width: parent.width
                text: row.item.description || ""
                wrapMode: Text.Wrap
                maximumLineCount: row.item.descriptionMaxLines || 1
                elide: Text.ElideRight
                textStyle: AppTextStyles.metadata("#8585A5", true)
            }
        }
    }
}
