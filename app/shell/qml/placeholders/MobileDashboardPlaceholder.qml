import QtQuick
import Melodeck.Components
import Melodeck.Localization

// Tab 0, phone layout, until the mobile dashboard lands: its entry points as plain buttons.
ComingScreen {
    id: screen
    objectName: "mobileDashboardPlaceholder"
    area: Tr.t("shell.areas.home")

    property var openSets: null
    property var openSongs: null
    property var openSongbooks: null
    property var openChats: null
    property var openNotifications: null
    property var openOrganizations: null
    property var openOrganization: null
    property var writeSong: null
    property var addSong: null
    property var openLiveSet: null
    property var openAttentionNotification: null

    AppSecondaryButton { label: Tr.t("nav.chats"); handler: screen.openChats }
    AppSecondaryButton { label: Tr.t("nav.notifications"); handler: screen.openNotifications }
}
