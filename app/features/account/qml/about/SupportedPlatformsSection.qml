import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Account

// Where the product is offered: six platform cells, three a row from 600 px, else two.
Item {
    id: section
    objectName: "supportedPlatformsSection"

    readonly property real gridWidth: width - 40
    readonly property int columns: AboutLayoutMetrics.platformColumns(gridWidth)
    readonly property real cellWidth: AboutLayoutMetrics.platformCellWidth(gridWidth)

    width: parent ? parent.width : 600
    implicitHeight: 24 + title.implicitHeight + 24 + grid.height + 24

    AppText {
        id: title
        y: 24
        x: 20
        width: section.gridWidth
        text: Tr.t("about.platforms_title")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 700 })
        color: "#F0F0FF"
    }
    Grid {
        id: grid
        objectName: "platformGrid"
        x: 20
        y: title.y + title.implicitHeight + 24
        width: section.gridWidth
        columns: section.columns
        columnSpacing: 16
        rowSpacing: 20
        Repeater {
            model: [
                { kind: "ios", label: "iOS" }, { kind: "android", label: "Android" },
                { kind: "windows", label: "Windows" }, { kind: "macos", label: "macOS" },
                { kind: "linux", label: "Linux" }, { kind: "web", label: "Web" }
            ]
            Item {
                required property var modelData
                objectName: "platformCell"
                width: section.cellWidth
                height: 48
                Item {
                    // The content's box, scaled down to fit the cell.
                    width: 168
                    height: 48
                    anchors.centerIn: parent
                    scale: Math.min(1, parent.width / 168, parent.height / 48)
                    PlatformWordmark {
                        anchors.fill: parent
                        kind: modelData.kind
                        label: modelData.label
                    }
                }
            }
        }
    }
}
