import QtQuick
import Melodeck.Theme

// The information and support links, under the app update section when there is one; a
// divider indented 66 px follows the update section and every row but the last.
Rectangle {
    id: card
    objectName: "aboutLinksCard"

    property color tint: Accent.primary
    // [{ icon, title, subtitle, handler }].
    property var items: []
    property url updateSection: ""

    width: parent ? parent.width : 400
    implicitHeight: column.implicitHeight
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.055)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.09)
    clip: true

    Column {
        id: column
        width: card.width
        Loader {
            objectName: "aboutUpdateSection"
            width: parent.width
            active: card.updateSection.toString() !== ""
            visible: active
            source: card.updateSection
        }
        Item {
            objectName: "aboutLinkDivider"
            visible: card.updateSection.toString() !== ""
            width: parent.width
            height: 1
            Rectangle { x: 66; width: parent.width - 66; height: 1; color: Qt.rgba(1, 1, 1, 0.09) }
        }
        Repeater {
            model: card.items
            Column {
                required property var modelData
                required property int index
                width: column.width
                AboutLinkRow {
                    iconGlyph: modelData.icon
                    title: modelData.title
                    subtitle: modelData.subtitle
                    tint: card.tint
                    handler: modelData.handler
                }
                Item {
                    objectName: "aboutLinkDivider"
                    visible: index < card.items.length - 1
                    width: parent.width
                    height: 1
                    Rectangle { x: 66; width: parent.width - 66; height: 1; color: Qt.rgba(1, 1, 1, 0.09) }
                }
            }
        }
    }
}
