import QtQuick
import QtQuick.Window
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// The song picker as a dialog. Add mode closes with true once songs were added (or, with
// `liveMode`, with the created entries); live add with a draft { songId, position }; chat
// attachment with the chosen song. Closing otherwise returns nothing.
PremiumDialog {
    id: dialog
    objectName: "addSongsToSetlistDialog"

    property var setlistId: null
    property var organizationId: null
    property var existingSongs: []
    property bool liveMode: false
    property bool liveAddAtPosition: false
    property bool chatAttachment: false
    readonly property alias picker: picker

    title: picker.title
    maxWidth: 560
    primaryLabel: picker.confirmLabel
    isPrimaryEnabled: picker.hasChanges
    isPrimaryLoading: picker.isSaving
    primaryHandler: () => picker.save()
    footerTop: liveAddAtPosition ? positionRow : null

    AddSongsToSetlistDialogState {
        id: picker
        setlistId: dialog.setlistId
        organizationId: dialog.organizationId
        existingSongs: dialog.existingSongs
        liveMode: dialog.liveMode
        liveAddAtPosition: dialog.liveAddAtPosition
        chatAttachment: dialog.chatAttachment
        onCloseRequested: result => dialog.close(result)
        onDuplicatesRequested: (songs, allowEmpty) => {
            AppDialogs.showAppDialog("qrc:/Melodeck/Setlists/DuplicateSetlistSongsDialog.qml",
                                     { songs: songs, allowEmptySelection: allowEmpty })
                .then(approved => { if (dialog && picker) picker.resolveDuplicates(approved) })
        }
    }
    Component {
        id: positionRow
        SetlistLivePositionRow { picker: dialog.picker }
    }

    SetlistSongPickerBody {
        width: parent.width
        picker: dialog.picker
        listHeight: Math.max(200, (dialog.Window.height > 0 ? dialog.Window.height : dialog.height) / 2)
    }
}
