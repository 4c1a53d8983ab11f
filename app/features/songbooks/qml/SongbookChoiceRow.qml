import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One row of the editor's cover choices: a picture, the choice's text and a chevron.
Rectangle {
    id: row

    property Component leading: null
    property string label
    property var tapHandler: null

    height: 59.4
    radius: 14
    color: Qt.rgba(1, 1, 1, 0.05)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Loader {
        id: picture
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: row.leading
    }
    AppText {
        objectName: "choiceRowLabel"
        anchors.left: picture.right
        anchors.leftMargin: 10
        anchors.right: chevron.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textStyle: AppTextStyles.bodyMedium
        elide: Text.ElideRight
    }
    AppIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: Glyphs.caretRight
        size: 14
        color: AppTheme.textSecondary
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (row.tapHandler) row.tapHandler()
    }
}
