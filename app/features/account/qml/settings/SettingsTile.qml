import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// One settings row: a leading control, the title over its description, and a trailing
// control (a caret when none is given). The whole row takes the tap.
T.AbstractButton {
    id: tile

    property Component leading: null
    property string title
    property string description
    property Component trailing: null
    property var handler: null
    // One line cut with an ellipsis instead of wrapping.
    property bool singleLineDescription: false

    width: parent ? parent.width : 320
    implicitHeight: Math.max(leadingLoader.height, texts.implicitHeight, trailingLoader.height) + 24
    hoverEnabled: true
    onClicked: if (handler) handler()
    Accessible.name: title

    background: Rectangle {
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.035)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.09)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(tile.down, tile.hovered, tile.visualFocus)
        }
    }
    contentItem: Item {
        Loader {
            id: leadingLoader
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: tile.leading
        }
        Column {
            id: texts
            anchors.left: leadingLoader.right
            anchors.leftMargin: 12
            anchors.right: trailingLoader.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "settingsTileTitle"
                width: parent.width
                text: tile.title
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { size: 14, weight: 500 })
                color: "white"
            }
            AppText {
                objectName: "settingsTileDescription"
                width: parent.width
                text: tile.description
                wrapMode: tile.singleLineDescription ? Text.NoWrap : Text.Wrap
                elide: tile.singleLineDescription ? Text.ElideRight : Text.ElideNone
                maximumLineCount: tile.singleLineDescription ? 1 : 1000
                textStyle: AppTextStyles.settingsTileDescription
            }
        }
        Loader {
            id: trailingLoader
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: tile.trailing ? tile.trailing : caret
        }
        Component {
            id: caret
            AppIcon {
                glyph: Glyphs.caretRight
                size: 18
                color: Qt.rgba(1, 1, 1, 0.5)
            }
        }
    }
}
