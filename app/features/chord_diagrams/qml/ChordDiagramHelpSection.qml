import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A help toggle with a chevron that turns while open, and the help below it.
Column {
    id: section

    property string title
    property bool open: false
    property var toggle: null
    default property alias content: body.data

    spacing: 8

    T.Button {
        id: toggleButton
        objectName: "diagram-help-toggle"
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: row.implicitWidth + 24
        implicitHeight: Math.max(36, row.implicitHeight + 12)
        Accessible.role: Accessible.Button
        Accessible.name: section.title
        Accessible.checkable: true
        Accessible.checked: section.open
        onClicked: if (section.toggle) section.toggle()
        background: Rectangle {
            radius: height / 2
            color: toggleButton.down ? Qt.rgba(1, 1, 1, 0.1) : toggleButton.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        }
        contentItem: Item {
            Row {
                id: row
                anchors.centerIn: parent
                spacing: 6
                AppText {
                    text: section.title
                    textStyle: AppTextStyles.labelLarge
                    color: AppTheme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppIcon {
                    glyph: Glyphs.caretDown
                    size: 14
                    color: AppTheme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                    rotation: section.open ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: Motion.ms(180) } }
                }
            }
        }
    }

    Column {
        id: body
        objectName: "diagram-help-content"
        width: parent.width
        spacing: 6
        visible: section.open
    }
}
