import QtQuick
import Melodeck.Notifications

// The homes' block of what needs the user: the offered update, the announcements carousel,
// the running import, unread chats, live sessions, the inbox's import issues and set-list
// reminders, and pending invitations, in that order, in one animated column. Every card but
// the carousel keeps `horizontalPadding` at its sides. The home hands it what it reads of
// other areas and the actions; it reads the rest itself.
Item {
    id: digest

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

    readonly property HomeAttentionDigestState attention: digestState

    objectName: "homeAttentionDigest"
    implicitHeight: cards.implicitHeight

    HomeAttentionDigestState {
        id: digestState
        unreadChatCount: digest.unreadChatCount
        notifications: digest.notifications
        liveSessions: digest.liveSessions
        pendingInvitationCount: digest.pendingInvitationCount
    }

    AnimatedAttentionList {
        id: cards
        width: digest.width
        items: digestState.cards
        cardDelegate: Component {
            Item {
                id: slot
                property var entry: ({})
                readonly property string kind: entry.kind || ""
                readonly property real side: kind === "announcements" ? 0 : digest.horizontalPadding

                width: parent ? parent.width : 0
                implicitHeight: body.item ? body.item.height : 0

                Loader {
                    id: body
                    x: slot.side
                    width: slot.width - 2 * slot.side
                    sourceComponent: slot.kind === "update" ? offered
                                   : slot.kind === "announcements" ? carousel
                                   : slot.kind === "importActivity" ? importActivity
                                   : slot.kind === "chat" ? chat
                                   : slot.kind === "live" ? live
                                   : slot.kind === "notification" ? notification
                                   : slot.kind === "invitations" ? invitations : null
                }
                Component {
                    id: offered
                    Loader {
                        width: body.width
                        Component.onCompleted: setSource(slot.entry.card, { update: slot.entry.update })
                    }
                }
                Component {
                    id: carousel
                    AnnouncementsCarousel {
                        width: body.width
                        sideInset: digest.horizontalPadding
                    }
                }
                Component {
                    id: importActivity
                    Loader {
                        width: body.width
                        Component.onCompleted: setSource(slot.entry.card, { openImportActivity: digest.openImportActivity })
                    }
                }
                Component {
                    id: chat
                    ChatAttentionCard {
                        width: body.width
                        entry: slot.entry
                        onOpenChats: digest.openChats
                    }
                }
                Component {
                    id: live
                    LiveAttentionCard {
                        width: body.width
                        entry: slot.entry
                        onOpenLiveSession: digest.openLiveSession
                    }
                }
                Component {
                    id: notification
                    HomeNotificationAttentionCard {
                        width: body.width
                        entry: slot.entry
                        onNotificationTap: digest.notificationTap
                        issueCard: digestState.importIssueCard
                    }
                }
                Component {
                    id: invitations
                    InvitationAttentionCard {
                        width: body.width
                        entry: slot.entry
                        onOpenInvitations: digest.openInvitations
                    }
                }
            }
        }
    }
}
