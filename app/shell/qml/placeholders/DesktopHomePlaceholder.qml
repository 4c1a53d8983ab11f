import QtQuick
import Melodeck.Components
import Melodeck.Localization

// Tab 0, large layout, until the desktop home lands: its entry points as plain buttons.
ComingScreen {
    id: screen
    objectName: "desktopHomePlaceholder"
    area: Tr.t("shell.areas.home")

    property var openSets: null
    property var openSongs: null
    property var openSongbooks: null
    property var openChats: null
    property var openOrganizations: null
    property var openOrganization: null
    property var writeSong: null
    property var addSong: null
    property var openImportResults: null
    property var openLiveSet: null
    property var openAttentionNotification: null
    property var openSong: null
    property var openSet: null
    property var openSongbook: null

    Row {
        spacing: 10
        AppSecondaryButton { label: Tr.t("nav.songs"); handler: screen.openSongs }
        AppSecondaryButton { label: Tr.t("nav.sets"); handler: screen.openSets }
        AppSecondaryButton { label: Tr.t("nav.songbooks"); handler: screen.openSongbooks }
        AppSecondaryButton { label: Tr.t("nav.chats"); handler: screen.openChats }
    }
}
