import QtQuick
import QtQuick.Controls.Basic as Basic
import Melodeck.Components
import Melodeck.Theme

// A prompt's red or green button: an icon on narrow screens (the label as its tooltip), a
// pill with the label on wide ones; a spinner while busy.
Basic.AbstractButton {
    id: button
    property int glyph: 0
    property string label
    property var onPressedHandler: null
    property color accentColor: LiveControlsStyle.green
    property bool busy: false
    readonly property bool narrow: ResponsiveContext.isMobile(Window.width)

    enabled: onPressedHandler !== null && onPressedHandler !== undefined && !busy
    opacity: enabled || busy ? 1 : 0.4
    implicitHeight: 40
    implicitWidth: narrow ? 40 : row.implicitWidth + 24
    onClicked: onPressedHandler()
    Accessible.role: Accessible.Button
    Accessible.name: label
    Basic.ToolTip.visible: narrow && hovered
    Basic.ToolTip.text: label
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(button.accentColor.r, button.accentColor.g, button.accentColor.b, 0.18)
        border.width: 1
        border.color: button.accentColor
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            AppIcon {
                visible: !button.busy
                anchors.verticalCenter: parent.verticalCenter
                glyph: button.glyph
                size: 20
                color: button.accentColor
            }
            AppWaveformLoader {
                visible: button.busy
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                color: button.accentColor
            }
            AppText {
                visible: !button.narrow
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                textStyle: AppTextStyles.labelLarge
                maximumLineCount: 1
            }
        }
    }
}
