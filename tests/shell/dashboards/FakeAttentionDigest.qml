import QtQuick

// Stands in for the notifications' attention digest: one line per input it is handed.
Rectangle {
    objectName: "fakeAttentionDigest"

    property int unreadChatCount: 0
    property var notifications: []
    property var liveSessions: []
    property int pendingInvitationCount: 0
    property real horizontalPadding: 0
    property var openChats: null
    property var notificationTap: null
    property var openLiveSession: null
    property var openInvitations: null
    property var openImportActivity: null

    implicitHeight: 64
    radius: 16
    color: "#1E2A3A"
    Text {
        anchors.centerIn: parent
        color: "#E0F7F4"
        font.pixelSize: 14
        text: unreadChatCount + " unread, " + liveSessions.length + " live, "
              + pendingInvitationCount + " invitations"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (openLiveSession && liveSessions.length > 0) openLiveSession(liveSessions[0])
    }
}
