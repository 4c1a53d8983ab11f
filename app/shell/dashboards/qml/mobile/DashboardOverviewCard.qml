import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// One count of the overview: the number (counting up when first shown, from the number
// last shown under its key) beside a small tile of its icon, and the label below.
AppSurfaceCard {
    id: card

    property string cardKey
    property int glyph: 0
    property var value: null
    property bool loading: false
    property string label
    property color accent: AppTheme.teal
    property var tapAction: null

    radius: 18
    margin: 0
    padding: 12
    handler: tapAction
    implicitHeight: 92

    RememberedCount {
        id: remembered
        table: "mobile"
        key: card.cardKey
        value: card.value
        unknown: card.loading
    }
    Column {
        width: card.availableWidth
        spacing: 8
        Item {
            width: parent.width
            height: 30
            Item {
                width: parent.width - tile.width - 6
                height: parent.height
                clip: true
                CompactAnimatedCount {
                    id: number
                    objectName: "overviewValue"
                    anchors.verticalCenter: parent.verticalCenter
                    value: remembered.displayValue
                    animateFromZero: true
                    textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 900 })
                    color: AppTheme.textPrimary
                    transformOrigin: Item.Left
                    scale: Math.min(1, parent.width / Math.max(1, implicitWidth))
                }
            }
            Rectangle {
                id: tile
                anchors.right: parent.right
                width: 28
                height: 28
                radius: 9
                color: AppTheme.withOpacity(card.accent, 0.16)
                AppIcon { anchors.centerIn: parent; glyph: card.glyph; size: 15; color: card.accent }
            }
        }
        AppText {
            width: parent.width
            text: card.label
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
