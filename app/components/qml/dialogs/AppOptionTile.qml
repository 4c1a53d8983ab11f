import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A large choice of a grid, such as an image source: an icon over its label.
T.AbstractButton {
    id: tile

    property int iconGlyph: 0
    property string label
    property var tapHandler: null

    leftPadding: 16
    rightPadding: 16
    topPadding: 20
    bottomPadding: 20
    implicitWidth: 120
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    onClicked: if (tapHandler) tapHandler()

    background: Rectangle {
        radius: 24
        color: Qt.rgba(1, 1, 1, 0.055)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: AppTheme.overlayColor(tile.down, tile.hovered, tile.visualFocus)
        }
    }
    contentItem: Item {
        Column {
            id: content
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; glyph: tile.iconGlyph; size: 24; color: "white" }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: tile.label
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 600 })
                color: "white"
            }
        }
    }
}
