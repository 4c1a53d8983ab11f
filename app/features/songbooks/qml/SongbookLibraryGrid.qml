import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The workspace's grid of songbook covers (5, 4 or 3 columns by width), or its placeholders
// while the list loads.
Item {
    id: grid

    property var library
    readonly property var geometry: SongbookLayout.workspaceGrid(width)
    readonly property bool loading: library.listLoading
    readonly property var entries: library.songbooks

    height: cells.height

    Grid {
        id: cells
        width: parent.width
        columns: grid.geometry.columns
        rowSpacing: grid.geometry.spacing
        columnSpacing: grid.geometry.spacing

        Repeater {
            model: grid.loading ? 10 : 0
            SkeletonAnimation {
                width: grid.geometry.cardWidth
                height: grid.geometry.cardHeight
                // The glyph is cropped at the card's corner, as on a cover.
                clip: true
                SkeletonBox { anchors.fill: parent; radius: 16 }
                AppIcon {
                    x: parent.width + 20 - 120
                    y: -20
                    glyph: 0xE0E6
                    size: 120
                    color: Qt.rgba(1, 1, 1, 0.05)
                }
                SkeletonBox { x: 20; y: parent.height - 66; width: parent.width * 0.6; height: 16; radius: 8 }
                SkeletonBox { x: 20; y: parent.height - 38; width: parent.width * 0.3; height: 10; radius: 5 }
            }
        }
        Repeater {
            model: grid.loading ? [] : grid.entries
            SongbookCoverCard {
                id: card
                required property var modelData
                objectName: "songbookCard_" + modelData.id
                width: grid.geometry.cardWidth
                height: grid.geometry.cardHeight
                scale: card.isSelectionMode && modelData.selected ? 0.985 : 1
                Behavior on scale { NumberAnimation { duration: Motion.ms(180) } }
                title: modelData.name
                coverIcon: modelData.coverIcon
                coverColor: modelData.coverColor
                coverImageUrl: modelData.coverImageUrl
                organizationName: modelData.organizationName
                isSelectionMode: grid.library.isSelectionMode
                isSelectable: modelData.editable
                isSelected: modelData.selected
                accentColor: Accent.primary
                checkColor: AppTheme.maxContrast([Accent.primary])
                tapHandler: () => grid.library.tapSongbook(modelData.id)
                longPressHandler: modelData.editable ? () => grid.library.longPressSongbook(modelData.id) : null
                footer: Component {
                    AppText {
                        objectName: "songbookCardCount"
                        readonly property string shown: grid.library.songCounts[card.modelData.id] !== undefined
                                                        ? grid.library.countText(card.modelData.id, true) : "..."
                        text: shown
                        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
                        // Reading the counts keeps the colour following them.
                        color: grid.library.songCounts[card.modelData.id] !== undefined
                               && grid.library.countFailed(card.modelData.id) ? "#FF5555" : Qt.rgba(1, 1, 1, 0.8)
                    }
                }
            }
        }
    }
}
