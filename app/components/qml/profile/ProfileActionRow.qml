import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A tappable row of the profile's and the organisations' action lists: the icon in a
// square tile tinted with `accentColor` (42 px, 36 when `dense`), the bold title (red when
// `accentColor` is the destructive red), an optional muted subtitle and an optional
// `trailing` control under both, and an end chevron. The dense form is smaller throughout.
T.AbstractButton {
    id: row

    property int iconGlyph: 0
    property string title
    property string subtitle
    property Component trailing: null
    property bool dense: false
    property color accentColor: Accent.primary
    property var handler: null
    property string identity
    // Rounds the press and hover tint where the row meets its card's corners.
    property real topRadius: 0
    property real bottomRadius: 0

    readonly property bool destructive: Qt.colorEqual(accentColor, "#FF5555")
    readonly property real square: dense ? 36 : 42
    readonly property real inset: dense ? 12 : 14

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(square, texts.implicitHeight) + 2 * inset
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
            x: row.inset
            width: row.square
            height: row.square
            radius: row.dense ? 10 : 12
            anchors.verticalCenter: parent.verticalCenter
            color: AppTheme.withOpacity(row.accentColor, 0.14)
            AppIcon {
                anchors.centerIn: parent
                glyph: row.iconGlyph
                size: row.dense ? 18 : 20
                color: row.accentColor
            }
        }
        Column {
            id: texts
            anchors.left: iconBox.right
            anchors.leftMargin: row.dense ? 10 : 12
            anchors.right: chevron.left
            anchors.rightMargin: row.dense ? 6 : 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "profileActionRowTitle"
                width: parent.width
                text: row.title
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { size: row.dense ? 15 : 16, weight: 700 })
                color: row.destructive ? "#FF5555" : AppTheme.textPrimary
            }
            AppText {
                objectName: "profileActionRowSubtitle"
                visible: row.subtitle !== ""
                width: parent.width
                text: row.subtitle
                wrapMode: Text.WordWrap
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: row.dense ? 13 : 14 })
                color: AppTheme.textSecondary
            }
            Loader {
                active: row.trailing !== null
                visible: active
                width: parent.width
                sourceComponent: row.trailing
            }
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: row.inset
            anchors.verticalCenter: parent.verticalCenter
            glyph: Glyphs.caretRight
            size: 16
            color: AppTheme.textSecondary
        }
    }
}
