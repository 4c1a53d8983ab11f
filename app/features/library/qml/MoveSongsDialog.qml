import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Library

// Adds songs to one more songbook of their own library; closes with true once saved.
PremiumChecklistDialog {
    id: dialog

    property var songIds: []
    property var currentSongbookId: undefined
    property var compatibleOrganizationId: undefined
    property bool hasKnownCompatibleOrganizationId: false

    readonly property bool ready: moveState.status === "ready"

    title: Tr.t("songs.add_to_songbook_title")
    maxWidth: 440
    showCloseButton: !moveState.isSaving
    closeHandler: () => { if (!moveState.isSaving) dialog.close(undefined) }
    Keys.onEscapePressed: event => { event.accepted = true; if (!moveState.isSaving) dialog.close(undefined) }
    primaryLabel: ready ? Tr.t("songs.add_to_songbook_button") : ""
    isPrimaryEnabled: moveState.selectedSongbookId !== undefined && !moveState.isSaving
    isPrimaryLoading: moveState.isSaving
    primaryHandler: () => moveState.save()
    intro: ready ? null : statusView
    emptyState: ready && moveState.candidates.length === 0 ? emptyView : null

    MoveSongsDialogState {
        id: moveState
        caller: dialog
        songIds: dialog.songIds
        currentSongbookId: dialog.currentSongbookId
        compatibleOrganizationId: dialog.compatibleOrganizationId
        hasKnownCompatibleOrganizationId: dialog.hasKnownCompatibleOrganizationId
        onDialogRequested: request => request.attach(AppDialogs.open(Qt.createComponent(request.url),
                                                                     request.properties, request.options))
        onCloseRequested: result => dialog.close(result)
    }

    Component {
        id: statusView
        Item {
            width: parent ? parent.width : 0
            height: 180
            AppLoadingState {
                objectName: "moveSongsLoading"
                anchors.centerIn: parent
                visible: moveState.status === "loading"
            }
            AppErrorState {
                objectName: "moveSongsError"
                anchors.fill: parent
                visible: moveState.status === "error"
                message: Tr.t("common.generic_error")
            }
        }
    }
    Component {
        id: emptyView
        AppText {
            objectName: "moveSongsEmpty"
            width: parent ? parent.width : 0
            topPadding: 24
            bottomPadding: 24
            text: Tr.t("songbook.no_other_songbooks")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
            color: "#8585A5"
        }
    }

    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: dialog.ready ? moveState.candidates : []
            PremiumChecklistTile {
                required property var modelData
                objectName: "moveSongsOption_" + modelData.id
                title: modelData.name
                selected: moveState.selectedSongbookId === modelData.id
                tileEnabled: !moveState.isSaving
                tapHandler: () => moveState.select(modelData.id)
                leading: Component { SongbookDialogCover { songbook: modelData } }
            }
        }
    }
}
