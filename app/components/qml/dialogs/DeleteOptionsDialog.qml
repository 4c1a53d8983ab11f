import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A delete question with one extra choice: { confirmed: true, ticked } from the delete
// button, { confirmed: false, ticked: false } from the close button.
PremiumDialog {
    id: deletion

    property string message
    property string optionLabel
    property string confirmLabel
    property bool ticked: false

    maxWidth: 400
    primaryLabel: confirmLabel
    isDestructive: true
    primaryHandler: () => close({ confirmed: true, ticked: deletion.ticked })
    closeHandler: () => close({ confirmed: false, ticked: false })

    AppText {
        width: parent.width
        text: deletion.message
        wrapMode: Text.Wrap
        textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { size: 16, lineHeight: 1.5 })
        color: "#B0B0CC"
    }
    Item { width: 1; height: 18 }
    T.AbstractButton {
        id: option
        objectName: "deleteOption"
        width: parent.width
        implicitHeight: optionRow.implicitHeight + 24
        onClicked: deletion.ticked = !deletion.ticked
        background: Rectangle {
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.055)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.09)
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: option.down ? Qt.rgba(0x6C / 255, 0x63 / 255, 1, 0.08)
                                   : AppTheme.overlayColor(false, option.hovered, option.visualFocus)
            }
        }
        contentItem: Item {
            Row {
                id: optionRow
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                DialogSelectionCheckbox {
                    selected: deletion.ticked
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    width: optionRow.width - 32
                    text: deletion.optionLabel
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 700, lineHeight: 1.35 })
                    color: "#B0B0CC"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
