import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A card standing in for an empty module: an icon tile and the title and description in
// the accent's tint, the info tiles when there are some, and the starter actions at the end.
// `actions`: [{ label, icon, handler }]; `infos`: [{ icon, title, text }].
AppSurfaceCard {
    id: card
    objectName: "homeGuidanceCard"

    property int glyph: 0
    property color accent: AppTheme.teal
    property string title
    property string description
    property int descriptionLines: 2
    property var actions: []
    property var infos: []

    radius: 22
    margin: 0
    padding: 20
    fillColor: AppTheme.withOpacity(accent, 0.07)
    borderColor: accent
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Column {
        id: column
        width: card.availableWidth
        spacing: 16
        Row {
            width: parent.width
            spacing: 14
            Rectangle {
                width: 46
                height: 46
                radius: 15
                color: AppTheme.withOpacity(card.accent, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: card.glyph; size: 22; color: card.accent }
            }
            Column {
                width: parent.width - 46 - parent.spacing
                spacing: 4
                AppText {
                    objectName: "homeGuidanceTitle"
                    width: parent.width
                    text: card.title
                    textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { weight: 800 })
                    color: AppTheme.textPrimary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "homeGuidanceDescription"
                    width: parent.width
                    text: card.description
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: card.descriptionLines
                    elide: Text.ElideRight
                }
            }
        }
        HomeGuidanceInfoGrid {
            visible: card.infos.length > 0
            width: parent.width
            infos: card.infos
            accent: card.accent
        }
        Flow {
            width: parent.width
            spacing: 10
            layoutDirection: Qt.RightToLeft
            Repeater {
                model: card.actions
                WorkspaceStarterActionButton {
                    required property var modelData
                    objectName: "homeGuidanceAction"
                    prominent: true
                    starterAction: modelData
                }
            }
        }
    }
}
