import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A titled group of filter cards, stacked or side by side. Cards: [{ name, glyph, label,
// selected, enabled, handler }]; a disabled card is dimmed and ignores taps.
Column {
    id: section

    property string title
    property var cards: []
    property bool sideBySide: false

    spacing: 8

    AppText {
        text: section.title
        textStyle: AppTextStyles.labelMedium
        color: AppTheme.textSecondary
    }
    Grid {
        width: parent.width
        columns: section.sideBySide ? Math.max(1, section.cards.length) : 1
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: section.cards
            Rectangle {
                id: card
                required property var modelData
                readonly property bool cardEnabled: modelData.enabled !== false
                objectName: "filterCard_" + modelData.name
                width: section.sideBySide ? (section.width - 8 * (section.cards.length - 1)) / section.cards.length
                                          : section.width
                height: 44
                radius: 14
                opacity: cardEnabled ? 1 : 0.5
                color: modelData.selected ? AppTheme.withOpacity(Accent.primary, 0.16) : Qt.rgba(1, 1, 1, 0.04)
                border.width: 1
                border.color: modelData.selected ? AppTheme.withOpacity(Accent.primary, 0.5) : Qt.rgba(1, 1, 1, 0.08)
                AppIcon {
                    id: glyph
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: card.modelData.glyph
                    size: 16
                    color: AppTheme.textSecondary
                }
                AppText {
                    objectName: "filterCardLabel"
                    anchors.left: glyph.right
                    anchors.leftMargin: 8
                    anchors.right: tick.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.modelData.label
                    textStyle: AppTextStyles.bodyMedium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppSelectionCheckbox {
                    id: tick
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    selected: !!card.modelData.selected
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: card.cardEnabled && !!card.modelData.handler
                    onClicked: card.modelData.handler()
                }
            }
        }
    }
}
