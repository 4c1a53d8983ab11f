import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The set's chat entry: a full-width outlined pill, busy while the user joins, with a red dot
// for unread messages.
Rectangle {
    id: pill
    objectName: "setWorkspaceChatPill"

    property string label
    property int iconGlyph: 0xE168
    property bool showUnread: false
    property bool busy: false
    property var handler: null

    readonly property bool interactive: handler !== null && !busy

    height: 44
    radius: 22
    color: tap.pressed ? AppTheme.withOpacity(Accent.secondary, 0.16) : "transparent"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.14)
    opacity: interactive || busy ? 1 : 0.45

    Row {
        anchors.centerIn: parent
        spacing: 8
        Item {
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            AppIcon {
                anchors.centerIn: parent
                visible: !pill.busy
                glyph: pill.iconGlyph
                size: 18
            }
            AppWaveformLoader {
                anchors.centerIn: parent
                visible: pill.busy
                barCount: 3
            }
            Rectangle {
                objectName: "setWorkspaceChatUnreadDot"
                visible: pill.showUnread && !pill.busy
                width: 8
                height: 8
                radius: 4
                color: "#FF4D6D"
                anchors.right: parent.right
                anchors.top: parent.top
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label
            textStyle: AppTextStyles.labelLarge
        }
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        enabled: pill.interactive
        onClicked: pill.handler()
    }
}
