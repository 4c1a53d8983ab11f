import QtQuick
import Melodeck.Components
import Melodeck.Live
import Melodeck.Theme

// Every live control once, for the screen tests and their screenshots.
Rectangle {
    id: gallery

    property bool syncEnabled: true
    property int syncChanges: 0
    property int presses: 0

    width: 720
    height: 520
    color: AppTheme.pageBackground
    Component.onCompleted: NavigatorKey.navigator = gallery
    Component.onDestruction: NavigatorKey.navigator = null

    Column {
        x: 24
        y: 24
        spacing: 28

        Row {
            spacing: 16
            SetlistLiveStatusBadge { objectName: "badgeLive"; status: "live" }
            SetlistLiveStatusBadge { objectName: "badgePreparing"; status: "preparing" }
            SetlistLiveStatusBadge { objectName: "badgeReady"; status: "ready" }
            SetlistLiveBadge { objectName: "badgeCompact"; compact: true }
        }
        Row {
            spacing: 20
            LiveStripIconButton {
                objectName: "stripNone"
                icon: LiveGlyphs.setlistSongs
                semanticLabel: "Songs"
                handler: () => gallery.presses++
            }
            LiveStripIconButton {
                objectName: "stripNine"
                icon: LiveGlyphs.currentSong
                badgeCount: 9
                handler: () => gallery.presses++
            }
            LiveStripIconButton {
                objectName: "stripTen"
                icon: LiveGlyphs.participants
                label: "Requests"
                badgeCount: 10
                handler: () => gallery.presses++
            }
            LiveStripIconButton {
                objectName: "stripDisabled"
                icon: LiveGlyphs.leadership
                badgeCount: 2
                disabled: true
                handler: () => gallery.presses++
            }
        }
        // Room above for the popups of the sync and participants buttons.
        Item { width: 1; height: 250 }
        Row {
            spacing: 20
            LiveSyncButton {
                objectName: "syncButton"
                syncEnabled: gallery.syncEnabled
                showLabel: true
                changeHandler: value => gallery.syncChanges++
            }
            LiveSyncButton {
                objectName: "syncOffButton"
                syncEnabled: false
            }
            LiveParticipantsButton {
                objectName: "participantsButton"
                leaderUserId: 2
                participantThemeValues: ({ 1: "3" })
                participants: [
                    { user_id: 1, first_name: "Ann", last_name: "Lee", is_active: true },
                    { user_id: 2, first_name: "Bo", last_name: "Kim", is_active: true },
                    { user_id: 3, first_name: "Cy", last_name: "", is_active: false },
                    { user_id: 4, first_name: "", last_name: "", is_active: true }
                ]
            }
            LiveParticipantsButton { objectName: "participantsCompact"; compact: true; participants: [] }
        }
    }
}
