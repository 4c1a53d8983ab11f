import QtQuick
import QtQuick.Templates as T
import Melodeck.Components
import Melodeck.Theme

// Selects every item matching the list's query: accent-filled once all are selected, a
// small progress indicator in place of its icon while that request runs. Taps still go
// through while busy; the caller decides what a repeat does.
T.AbstractButton {
    id: button

    property string label
    property bool active: false
    property bool busy: false
    property var handler: null

    readonly property color foreground: active ? AppTheme.maxContrast([Accent.secondary]) : AppTheme.textSecondary

    onClicked: if (handler) handler()
    implicitHeight: 44
    implicitWidth: row.implicitWidth + 32
    leftPadding: 16
    rightPadding: 16

    background: Rectangle {
        radius: height / 2
        color: button.active ? Accent.secondary : Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: button.active ? Accent.secondary : Qt.rgba(1, 1, 1, 0.09)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.down ? AppTheme.withOpacity(Accent.secondary, 0.16)
                               : button.hovered ? AppTheme.withOpacity(Accent.secondary, 0.10) : "transparent"
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            AppWaveformLoader {
                objectName: "selectAllBusy"
                visible: button.busy
                size: 16
                color: button.foreground
                anchors.verticalCenter: parent.verticalCenter
            }
            AppIcon {
                visible: !button.busy
                glyph: 0xE186
                size: 16
                color: button.foreground
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                text: button.label
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 800 })
                color: button.foreground
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
