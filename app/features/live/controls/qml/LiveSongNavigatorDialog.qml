import QtQuick
import Melodeck.Components
import Melodeck.Localization

// The song list on phones: the choice starts at the viewer's song; Apply moves there.
PremiumDialog {
    id: dialog
    objectName: "liveSongNavigatorDialog"
    property var live
    property int choice: -1
    title: Tr.t("sets.live_song_list")
    maxWidth: 440
    primaryLabel: Tr.t("common.apply")
    primaryHandler: () => { if (dialog.live.navigation.apply(list.choice)) dialog.close(true) }
    closeHandler: () => close(undefined)

    LiveSongNavigatorList {
        id: list
        width: parent ? parent.width : 0
        height: dialog.live ? dialog.live.navigation.dialogBodyHeight(dialog.Window.height) : 0
        live: dialog.live
        ownChoice: true
        choice: dialog.choice
    }
}
