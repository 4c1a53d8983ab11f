import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// A group of permissions: icon, title and description above its rows.
Rectangle {
    id: card

    property int icon: 0
    property string title
    property string description
    default property alias rows: rowColumn.data

    width: parent ? parent.width : 300
    height: content.implicitHeight + 24
    radius: 14
    color: Qt.rgba(1, 1, 1, 0.03)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.07)

    Column {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12
        Row {
            width: parent.width
            spacing: 10
            Rectangle {
                width: 34
                height: 34
                radius: 10
                color: AppTheme.withOpacity(Accent.primary, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: card.icon; size: 18; color: Accent.primary }
            }
            Column {
                width: parent.width - 44
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    text: card.title
                    textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                    color: AppTheme.textPrimary
                }
                AppText {
                    width: parent.width
                    text: card.description
                    wrapMode: Text.WordWrap
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
            }
        }
        Column {
            id: rowColumn
            width: parent.width
            spacing: 8
        }
    }
}
