import QtQuick
import Melodeck.Theme
import Melodeck.Notifications
import Melodeck.Localization

// An attention card of the home: a full-width rounded surface on a diagonal wash of its
// accent with a thin accent border, the whole of it the tap target. Left: the badge
// (upper-cased, after an optional leading mark), the title and the description in two lines
// each, optional chips and the action pill; right: the card's own element. Texts from the
// service are drawn as they came, never as markup.
Rectangle {
    id: surface

    property color accent: "#FFFFFF"
    property string badge
    property Component badgeLeading: null
    property string title
    property string description
    property var chips: []
    property string actionLabel
    property int actionGlyph: NotificationGlyphs.arrow
    property int actionTrailingGlyph: 0
    property Component trailing: null
    property var onTap: null

    implicitHeight: Math.max(column.implicitHeight, side.implicitHeight) + 32
    radius: 16
    border.width: 1
    border.color: AppTheme.withOpacity(accent, 0.17)
    color: "transparent"

    DiagonalWash {
        anchors.fill: parent
        radius: parent.radius
        stops: [[0, AppTheme.withOpacity(surface.accent, 0.16)],
                [1, AppTheme.withOpacity(surface.accent, 0.03)]]
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: AppTheme.overlayColor(tap.pressed, tap.containsMouse, false)
    }
    MouseArea {
        id: tap
        objectName: "attentionCardTap"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: if (surface.onTap) surface.onTap()
    }

    Column {
        id: column
        x: 16
        y: 16
        width: surface.width - 32 - (side.width > 0 ? side.width + 16 : 0)
        spacing: 6
        Row {
            spacing: 6
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: surface.badgeLeading
            }
            AppText {
                objectName: "attentionBadge"
                text: Tr.upper(surface.badge)
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { letterSpacing: 0.8 })
                font.weight: Font.Bold
                color: surface.accent
            }
        }
        AppText {
            objectName: "attentionTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: surface.title
            textStyle: AppTextStyles.titleMedium
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppText {
            objectName: "attentionDescription"
            width: parent.width
            textFormat: Text.PlainText
            text: surface.description
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Flow {
            visible: surface.chips.length > 0
            width: parent.width
            spacing: 6
            Repeater {
                model: surface.chips
                Rectangle {
                    required property var modelData
                    objectName: "attentionChip-" + modelData.key
                    width: chipText.implicitWidth + 16
                    height: 24
                    radius: 12
                    color: AppTheme.withOpacity(modelData.color, 0.14)
                    AppText {
                        id: chipText
                        anchors.centerIn: parent
                        text: modelData.text
                        textStyle: AppTextStyles.labelSmall
                        color: modelData.color
                    }
                }
            }
        }
        Item { width: 1; height: 4 }
        AttentionActionButton {
            accent: surface.accent
            label: surface.actionLabel
            iconGlyph: surface.actionGlyph
            trailingGlyph: surface.actionTrailingGlyph
        }
    }
    Loader {
        id: side
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: surface.trailing
        width: item ? item.implicitWidth : 0
    }
}
