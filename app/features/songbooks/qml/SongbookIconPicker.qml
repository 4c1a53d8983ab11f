import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Songbooks

// The 27 cover icons in a grid of five; a tap closes with the icon's name.
PremiumDialog {
    id: picker

    property string selectedIcon

    title: Tr.t("songbooks.select_icon")
    maxWidth: 520

    Grid {
        id: grid
        width: parent.width
        columns: 5
        rowSpacing: 12
        columnSpacing: 12
        readonly property real cell: (width - columnSpacing * 4) / 5
        Repeater {
            model: SongbookCovers.iconOptions
            Item {
                id: option
                required property var modelData
                objectName: "iconOption_" + modelData.name
                width: grid.cell
                height: grid.cell
                AppIconButton {
                    anchors.centerIn: parent
                    size: 52
                    active: option.modelData.name === picker.selectedIcon
                    child: Component {
                        SongbookCoverIcon {
                            iconName: option.modelData.name
                            size: 24
                            color: option.modelData.name === picker.selectedIcon ? Accent.primary
                                                                                 : AppTheme.textPrimary
                        }
                    }
                    handler: () => picker.close(option.modelData.name)
                }
            }
        }
    }
}
