import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// One section of the board: its badge, title, description and count, then a grid of tiles.
Column {
    id: sectionView
    objectName: "setSection_" + (section ? section.key : "")

    property var section
    property var sets
    readonly property int columns: sectionView.sets ? sectionView.sets.columnsForWidth(width) : 2
    readonly property real gap: 16
    readonly property real cellWidth: (width - (columns - 1) * gap) / columns
    // The tiles' own heights by index. A row is as tall as its tallest tile and its tiles fill
    // it, so the cards of a row line up; a shorter row below keeps its own height rather than
    // the first row's, which left a gap above the next section.
    property var tileHeights: []
    function rowHeight(index) {
        const start = index - index % columns
        let tallest = 0
        for (let i = start; i < Math.min(start + columns, tileHeights.length); ++i)
            tallest = Math.max(tallest, tileHeights[i] || 0)
        return tallest
    }
    function noteTileHeight(index, height) {
        if (tileHeights[index] === height)
            return
        const next = tileHeights.slice(0, section.setlists.length)
        next[index] = height
        tileHeights = next
    }

    spacing: 18

    SetContentReveal {
        width: sectionView.width
        height: 56
        delay: 40
        slideFactor: 10
        Row {
            spacing: 14
            Rectangle {
                width: 44
                height: 44
                radius: 22
                color: sectionView.section.past ? Qt.rgba(1, 1, 1, 0.06) : Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.16)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: sectionView.section.icon
                    size: 20
                    color: sectionView.section.past ? AppTheme.textSecondary : Accent.primary
                }
            }
            Column {
                spacing: 4
                AppText {
                    text: Tr.t(sectionView.section.titleKey)
                    textStyle: AppTextStyles.titleSmall
                    color: sectionView.section.past ? AppTheme.textSecondary : AppTheme.textPrimary
                }
                AppText {
                    text: Tr.t(sectionView.section.descriptionKey)
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
            }
        }
        Rectangle {
            objectName: "setSectionCount_" + sectionView.section.key
            anchors.right: parent.right
            y: 8
            width: countText.implicitWidth + 24
            height: 28
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.06)
            AppText {
                id: countText
                anchors.centerIn: parent
                text: Tr.plural("sets.sets_count", sectionView.section.count)
                textStyle: AppTextStyles.labelMedium
                color: AppTheme.textSecondary
            }
        }
    }
    Flow {
        width: sectionView.width
        spacing: sectionView.gap
        Repeater {
            model: sectionView.section.setlists
            SetContentReveal {
                required property var modelData
                required property int index
                width: sectionView.cellWidth
                height: sectionView.rowHeight(index)
                delay: 70 + 35 * Math.min(index, 6)
                slideFactor: 8
                SetlistTile {
                    objectName: "setsWorkspaceTile_" + modelData.id
                    width: sectionView.cellWidth
                    height: parent.height
                    setlist: modelData.setlist
                    isPast: sectionView.section.past
                    omitBottomSpacing: true
                    isSelectionMode: sectionView.sets.isSelectionMode
                    isSelected: sectionView.sets.isSelectionMode && sectionView.sets.selectedCount >= 0 && sectionView.sets.isSelected(modelData.id)
                    canSelect: sectionView.sets.canEditSetlist(modelData.id)
                    onImplicitHeightChanged: sectionView.noteTileHeight(index, implicitHeight)
                    Component.onCompleted: sectionView.noteTileHeight(index, implicitHeight)
                    tapHandler: () => sectionView.sets.tapSetlist(modelData.id)
                    longPressHandler: sectionView.sets.canEditSetlist(modelData.id) ? () => sectionView.sets.longPressSetlist(modelData.id) : null
                }
            }
        }
    }
}
