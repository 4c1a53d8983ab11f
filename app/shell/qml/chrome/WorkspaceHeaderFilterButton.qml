import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme

// The filter and sort button of workspace headers: the muted icon, the label and an expand
// icon; violet while the area's filter or order differs from its default. Expanded, it fills
// the width and its label wraps to two lines.
T.AbstractButton {
    id: button

    property string label
    property int iconGlyph: 0
    property bool active: false
    property var handler: null
    property bool expanded: false

    enabled: handler !== null && handler !== undefined
    onClicked: if (handler) handler()
    implicitHeight: 42
    implicitWidth: expanded ? (parent ? parent.width : 200) : row.implicitWidth + 28
    leftPadding: 14
    rightPadding: 14

    background: Rectangle {
        radius: 14
        color: button.active ? Qt.rgba(0.66, 0.31, 0.98, 0.18) : Qt.rgba(1, 1, 1, 0.05)
        border.width: 1
        border.color: button.active ? Qt.rgba(0.66, 0.31, 0.98, 0.55) : Qt.rgba(1, 1, 1, 0.08)
    }
    contentItem: Row {
        id: row
        spacing: 8
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: button.iconGlyph
            size: 16
            color: AppTheme.textSecondary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: button.expanded ? button.availableWidth - 2 * 16 - 2 * row.spacing : implicitWidth
            text: button.label
            wrapMode: button.expanded ? Text.WordWrap : Text.NoWrap
            maximumLineCount: button.expanded ? 2 : 1
            elide: Text.ElideRight
            textStyle: AppTextStyles.labelMedium
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: 0xE136
            size: 14
            color: AppTheme.textSecondary
        }
    }
}
