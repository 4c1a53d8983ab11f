import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// The desktop home's prompt for an empty module: an icon, a title, a two-line description
// and, at the right below them, a pill with the action; the whole card runs it too.
AppSurfaceCard {
    id: card
    objectName: "homePromptCard"

    property int glyph: 0
    property string title
    property string description
    property string buttonLabel
    property var tapAction: null

    radius: 20
    margin: 0
    padding: 18
    handler: tapAction
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Column {
        id: column
        width: card.availableWidth
        spacing: 14
        Row {
            width: parent.width
            spacing: 14
            Rectangle {
                width: 44
                height: 44
                radius: 14
                color: AppTheme.withOpacity(Accent.primary, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: card.glyph; size: 22; color: AppTheme.lerp(Accent.primary, "white", 0.4) }
            }
            Column {
                width: parent.width - 44 - parent.spacing
                spacing: 4
                AppText {
                    width: parent.width
                    text: card.title
                    textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 700 })
                    color: AppTheme.textPrimary
                    wrapMode: Text.Wrap
                }
                AppText {
                    width: parent.width
                    text: card.description
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
        CreateSetPillButton {
            anchors.right: parent.right
            label: card.buttonLabel
            handler: card.tapAction
        }
    }
}
