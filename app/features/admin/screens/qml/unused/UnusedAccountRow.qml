import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One unused account: its tick box, e-mail, id and language, and its two dates; a selected row
// wears the accent faintly.
T.AbstractButton {
    id: row

    property var account: ({})
    property bool selected: false
    property bool tappable: true

    objectName: "admin-unused-" + account.id
    enabled: tappable
    implicitHeight: column.implicitHeight + 24
    checkable: false
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected
    Accessible.name: account.email || ""

    background: Rectangle {
        radius: 14
        color: row.selected ? AppTheme.withOpacity(Accent.primary, 0.12) : "transparent"
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: row.down ? Qt.rgba(1, 1, 1, 0.06) : row.hovered ? Qt.rgba(1, 1, 1, 0.03) : "transparent"
        }
    }
    contentItem: Item {
        Row {
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12
            AppSelectionCheckbox {
                selected: row.selected
                muted: !row.tappable
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                id: column
                width: parent.width - 40
                spacing: 2
                AppText {
                    width: parent.width
                    text: row.account.email || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    textStyle: AppTextStyles.titleSmall
                }
                AppText {
                    text: row.account.facts || ""
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
                // Each date keeps its label: a narrow row puts the second one on a line of its own.
                Flow {
                    width: parent.width
                    Repeater {
                        model: [row.account.created || "", row.account.otpRequested || ""]
                        AppText {
                            width: Math.min(implicitWidth, parent.width)
                            rightPadding: index === 0 ? 16 : 0
                            text: modelData
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.labelSmall
                            color: AppTheme.textMuted
                        }
                    }
                }
            }
        }
    }
}
