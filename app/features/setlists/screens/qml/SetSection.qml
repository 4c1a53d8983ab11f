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
    // One height for every cell: the tallest tile's.
    property real cellHeight: 0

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
                height: sectionView.cellHeight
                delay: 70 + 35 * Math.min(index, 6)
                slideFactor: 8
                SetlistTile {
                    objectName: "setsWorkspaceTile_" + modelData.id
                    width: sectionView.cellWidth
                    setlist: modelData.setlist
                    isPast: sectionView.section.past
                    omitBottomSpacing: true
                    isSelectionMode: sectionView.sets.isSelectionMode
                    isSelected: sectionView.sets.isSelectionMode && sectionView.sets.selectedCount >= 0 && sectionView.sets.isSelected(modelData.id)
                    canSelect: sectionView.sets.canEditSetlist(modelData.id)
                    onImplicitHeightChanged: sectionView.cellHeight = Math.max(sectionView.cellHeight, implicitHeight)
                    Component.onCompleted: sectionView.cellHeight = Math.max(sectionView.cellHeight, implicitHeight)
                    tapHandler: () => sectionView.sets.tapSetlist(modelData.id)
                    longPressHandler: sectionView.sets.canEditSetlist(modelData.id) ? () => sectionView.sets.longPressSetlist(modelData.id) : null
                }
            }
        }
    }
}
