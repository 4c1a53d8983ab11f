import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// A count card of the overview: icon, title and chevron, the count, and an optional action.
AppSurfaceCard {
    id: card

    property int glyph: 0
    property string title
    property color color: Accent.primary
    property var tapHandler: null
    property var count: null
    property bool showAction: false
    property string actionLabel
    property int actionIcon: 0
    property var actionHandler: null

    margin: 0
    padding: 14
    handler: tapHandler

    Column {
        width: card.availableWidth
        spacing: 0
        Row {
            width: parent.width
            spacing: 8
            AppIcon { glyph: card.glyph; size: 18; color: card.color; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                width: parent.width - 18 - 16 - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: card.title
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                color: AppTheme.textPrimary
            }
            AppIcon { glyph: OrganizationGlyphs.forward; size: 16; color: AppTheme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        }
        Item { width: 1; height: 12 }
        OrganizationOverviewCount { count: card.count }
        SizeFadeVisibility {
            shown: card.showAction
            width: parent.width
            duration: 320
            Column {
                width: card.availableWidth
                Item { width: 1; height: 8 }
                OrganizationOverviewAction {
                    objectName: "overviewCardAction"
                    label: card.actionLabel
                    iconGlyph: card.actionIcon
                    color: card.color
                    handler: card.actionHandler
                }
            }
        }
    }
}
