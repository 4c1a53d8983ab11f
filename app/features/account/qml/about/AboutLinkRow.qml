import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// One link of the about panel: a tinted badge with the icon, the title over the subtitle and
// a forward arrow; the tap runs the link's action.
T.AbstractButton {
    id: row
    objectName: "aboutLinkRow"

    property int iconGlyph: 0
    property string title
    property string subtitle
    property color tint: Accent.primary
    property var handler: null

    width: parent ? parent.width : 400
    implicitHeight: Math.max(38, texts.implicitHeight) + 28
    hoverEnabled: true
    onClicked: if (handler) handler()
    Accessible.name: title

    background: Rectangle {
        color: AppTheme.overlayColor(row.down, row.hovered, row.visualFocus)
    }
    contentItem: Item {
        Rectangle {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: 11
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.15)
            border.width: 1
            border.color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.22)
            AppIcon {
                anchors.centerIn: parent
                glyph: row.iconGlyph
                size: 20
                color: row.tint
            }
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: 14
            anchors.right: arrow.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "aboutLinkTitle"
                width: parent.width
                text: row.title
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                color: "#F0F0FF"
            }
            AppText {
                objectName: "aboutLinkSubtitle"
                width: parent.width
                text: row.subtitle
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.3 })
                color: "#8585A5"
            }
        }
        AppIcon {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            glyph: Glyphs.caretRight
            size: 20
            color: "#8585A5"
        }
    }
}
