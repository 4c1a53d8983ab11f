import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A tappable profile row: the icon in a tinted square, the title (red when `color` is the
// destructive red), an optional muted subtitle and a chevron. The compact form is smaller.
T.AbstractButton {
    id: row

    property int iconGlyph: 0
    property string title
    property string subtitle
    property bool compact: false
    property color color: Accent.primary
    property var handler: null
    property string identity
    // Rounds the press and hover tint where the row meets its card's corners.
    property real topRadius: 0
    property real bottomRadius: 0

    readonly property bool destructive: Qt.colorEqual(color, "#FF5555")
    readonly property real square: compact ? 34 : 40

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(square, texts.implicitHeight) + (compact ? 20 : 28)
    hoverEnabled: handler !== null
    onClicked: if (handler) handler()

    background: CornerRect {
        color: AppTheme.overlayColor(row.down, row.hovered, row.visualFocus)
        topLeftRadius: row.topRadius
        topRightRadius: row.topRadius
        bottomLeftRadius: row.bottomRadius
        bottomRightRadius: row.bottomRadius
    }
    contentItem: Item {
        Rectangle {
            id: iconBox
            x: 14
            width: row.square
            height: row.square
            radius: row.compact ? 10 : 12
            anchors.verticalCenter: parent.verticalCenter
            color: AppTheme.withOpacity(row.color, 0.14)
            AppIcon {
                anchors.centerIn: parent
                glyph: row.iconGlyph
                size: row.compact ? 17 : 20
                color: row.color
            }
        }
        Column {
            id: texts
            anchors.left: iconBox.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: row.title
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(row.compact ? AppTextStyles.bodyMedium : AppTextStyles.bodyLarge, { weight: 600 })
                color: row.destructive ? "#FF5555" : AppTheme.textPrimary
            }
            AppText {
                visible: row.subtitle !== ""
                width: parent.width
                text: row.subtitle
                wrapMode: Text.WordWrap
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            glyph: Glyphs.caretRight
            size: 16
            color: AppTheme.textSecondary
        }
    }
}
