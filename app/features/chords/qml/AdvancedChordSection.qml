import QtQuick
import Melodeck.Chords
import Melodeck.Theme
import Melodeck.Components

// A titled row of wrapping chips ({id, label, selected, enabled}); `handler(id)` on a tap.
Column {
    id: section

    property string name
    property string title
    property int iconGlyph: 0
    property var chips: []
    property var handler: null
    property Component trailing: null

    spacing: 10

    Item {
        width: parent.width
        height: Math.max(titleRow.implicitHeight, trailingLoader.height)
        Row {
            id: titleRow
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            AppIcon {
                glyph: section.iconGlyph
                size: 16
                color: Accent.primary
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                text: section.title
                textStyle: AppTextStyles.labelLarge
                color: AppTheme.textPrimary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Loader {
            id: trailingLoader
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: section.trailing
        }
    }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: section.chips
            ChordChip {
                required property var modelData
                objectName: "chip_" + section.name + "_" + modelData.id
                label: modelData.label
                selected: modelData.selected
                available: modelData.enabled
                handler: () => { if (section.handler) section.handler(modelData.id) }
            }
        }
    }
}
