import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.SongRecordings

// A fully rounded action of the compact recorder and the saved-recording strip: an icon, and
// a label where there is room.
T.AbstractButton {
    id: button

    property int iconGlyph: 0
    property string label: ""
    property color foregroundColor: Qt.rgba(1, 1, 1, 0.72)
    property var backgroundColor: undefined
    property var borderColor: undefined
    property var tapHandler: null

    readonly property bool hasLabel: label.trim().length > 0
    readonly property color tint: enabled ? foregroundColor : Qt.rgba(1, 1, 1, 0.38)

    implicitHeight: 40
    implicitWidth: hasLabel ? Math.min(132, row.implicitWidth + 26) : 42
    enabled: tapHandler !== null
    onClicked: if (tapHandler) tapHandler()

    background: Rectangle {
        radius: height / 2
        color: !button.enabled ? Qt.rgba(1, 1, 1, 0.12)
               : button.backgroundColor !== undefined ? button.backgroundColor : Qt.rgba(1, 1, 1, 0.055)
        border.width: 1
        border.color: !button.enabled ? Qt.rgba(1, 1, 1, 0.10)
                      : button.borderColor !== undefined ? button.borderColor : Qt.rgba(1, 1, 1, 0.08)
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: button.iconGlyph
                size: 18
                color: button.tint
            }
            AppText {
                visible: button.hasLabel
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 132 - 26 - 26)
                text: button.label
                textStyle: AppTextStyles.labelSmall
                font.weight: Font.ExtraBold
                color: button.tint
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
