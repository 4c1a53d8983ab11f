import QtQuick
import Melodeck.Theme
import Melodeck.Notifications

// The attention digest as a home hosts it, on sample inputs (150 unread chat messages, a
// live session without a title, two invitations; the notifications are the host's),
// recording what its cards ask the home to do.
Rectangle {
    id: host

    property int unreadChatCount: 150
    property var notifications: []
    property var liveSessions: [{ setlistId: 5, sessionId: 9, setlistTitle: "" }]
    property int pendingInvitationCount: 2
    property real horizontalPadding: 0
    property var taps: []
    property var tappedNotification: null

    function record(what) { taps = taps.concat([what]) }

    color: AppTheme.pageBackground

    Flickable {
        anchors.fill: parent
        contentHeight: digest.height + 40
        HomeAttentionDigest {
            id: digest
            x: 20
            y: 20
            width: host.width - 40
            unreadChatCount: host.unreadChatCount
            notifications: host.notifications
            liveSessions: host.liveSessions
            pendingInvitationCount: host.pendingInvitationCount
            horizontalPadding: host.horizontalPadding
            openChats: () => host.record("chats")
            notificationTap: notification => {
                host.tappedNotification = notification
                host.record("notification")
            }
            openLiveSession: session => host.record("live " + session.setlistId)
            openInvitations: () => host.record("invitations")
        }
    }
}
