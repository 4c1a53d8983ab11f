import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A prompt of the dashboard: a large faint icon in a tilted square cut off at the top
// right, the title and description beside it, the detail tiles, a divider and the actions.
// Its accent is the theme's primary colour lightened 22 % toward white. A tap elsewhere
// runs `tapAction`; the action pill runs `primaryAction` (else the tap action), and the
// second pill shows only with its icon, label and action.
AppSurfaceCard {
    id: card
    objectName: "dashboardPromptCard"

    property int glyph: 0
    property int actionIcon: HomeGlyphs.create
    property string title
    property string description
    property int descriptionLines: 2
    property var details: []
    property string actionLabel
    property var tapAction: null
    property var primaryAction: null
    property int secondaryIcon: 0
    property string secondaryLabel
    property var secondaryAction: null

    readonly property color accent: AppTheme.lerp(Accent.primary, "white", 0.22)

    radius: 22
    margin: 0
    padding: 18
    clip: true
    handler: tapAction
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Rectangle {
        x: card.availableWidth - 58
        y: -40
        width: 96
        height: 96
        radius: 26
        rotation: 14
        color: AppTheme.withOpacity(card.accent, 0.08)
        AppIcon { anchors.centerIn: parent; glyph: card.glyph; size: 56; color: AppTheme.withOpacity(card.accent, 0.3); rotation: -14 }
    }
    Column {
        id: column
        width: card.availableWidth
        spacing: 14
        Column {
            width: parent.width - 64
            spacing: 4
            AppText {
                objectName: "dashboardPromptTitle"
                width: parent.width
                text: card.title
                textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { weight: 800 })
                color: AppTheme.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: card.description
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: card.descriptionLines
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: card.details
            Row {
                required property var modelData
                width: column.width
                spacing: 10
                Rectangle {
                    width: 34
                    height: 34
                    radius: 10
                    color: AppTheme.withOpacity(card.accent, 0.14)
                    AppIcon { anchors.centerIn: parent; glyph: modelData.icon; size: 16; color: card.accent }
                }
                Column {
                    width: parent.width - 34 - parent.spacing
                    AppText {
                        width: parent.width
                        text: modelData.title
                        textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
                        color: AppTheme.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        width: parent.width
                        text: modelData.text
                        textStyle: AppTextStyles.bodySmall
                        color: AppTheme.textSecondary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
        Flow {
            width: parent.width
            spacing: 8
            DashboardPromptAction {
                objectName: "dashboardPromptPrimary"
                accent: card.accent
                glyph: card.actionIcon
                label: card.actionLabel
                handler: card.primaryAction ? card.primaryAction : card.tapAction
            }
            DashboardPromptAction {
                objectName: "dashboardPromptSecondary"
                visible: card.secondaryIcon !== 0 && card.secondaryLabel !== "" && !!card.secondaryAction
                accent: card.accent
                glyph: card.secondaryIcon
                label: card.secondaryLabel
                handler: card.secondaryAction
            }
        }
    }
}
