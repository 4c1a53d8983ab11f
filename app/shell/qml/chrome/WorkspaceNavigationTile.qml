import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme

// One selectable row of a workspace's side navigation.
T.AbstractButton {
    id: tile

    property int iconGlyph: 0
    property string label
    property bool selected: false
    property var handler: null

    onClicked: if (handler) handler()
    // A label too long for one line (German, Russian) takes a second one.
    implicitHeight: Math.max(48, labelText.implicitHeight + 20)
    implicitWidth: 220
    leftPadding: 14
    rightPadding: 14
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checked: selected

    background: Rectangle {
        radius: 14
        color: tile.selected ? Qt.rgba(0.66, 0.31, 0.98, 0.18) : "transparent"
        border.width: tile.selected ? 1 : 0
        border.color: Qt.rgba(0.66, 0.31, 0.98, 0.55)
    }
    contentItem: Row {
        spacing: 12
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: tile.iconGlyph
            size: 20
            color: tile.selected ? "#FFFFFF" : AppTheme.textSecondary
        }
        AppText {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: tile.availableWidth - 32
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            text: tile.label
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: tile.selected ? 800 : 500 })
            color: tile.selected ? "#FFFFFF" : AppTheme.textSecondary
        }
    }
}
