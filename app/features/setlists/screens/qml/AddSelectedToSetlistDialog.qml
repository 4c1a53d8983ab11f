import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// Adds songs chosen elsewhere to upcoming set lists of their library; closes with true once
// every ticked set received them.
PremiumDialog {
    id: dialog
    objectName: "addSelectedToSetlistDialog"

    property var songIds: []
    property var compatibleOrganizationId: null
    property bool hasKnownCompatibleOrganizationId: false
    readonly property alias targets: targets

    title: Tr.t("sets.add_to_upcoming_set_title")
    primaryLabel: targets.view === "list" ? Tr.t("common.add") : ""
    primaryHandler: targets.view === "list" ? () => targets.save() : null
    isPrimaryEnabled: targets.canConfirm && !targets.isSaving
    isPrimaryLoading: targets.isSaving
    closeHandler: () => dialog.close(undefined)

    AddSelectedToSetlistState {
        id: targets
        songIds: dialog.songIds
        compatibleOrganizationId: dialog.compatibleOrganizationId
        hasKnownCompatibleOrganizationId: dialog.hasKnownCompatibleOrganizationId
        onAdded: dialog.close(true)
        onDuplicatesFound: AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("sets.add_duplicate_song_title"),
            message: Tr.t("sets.add_duplicate_song_desc"),
            confirmLabel: Tr.t("sets.add_duplicate_song_confirm")
        }).then(confirmed => { if (dialog) targets.answerDuplicates(confirmed === true) })
    }
    Component { id: confirmation; ConfirmationDialog {} }

    Item {
        width: parent ? parent.width : 0
        height: targets.view === "list" ? list.height : 160

        AppLoadingState {
            objectName: "addSelectedLoading"
            anchors.centerIn: parent
            visible: targets.view === "loading"
        }
        AppErrorState {
            objectName: "addSelectedError"
            anchors.fill: parent
            visible: targets.view === "error"
            message: Tr.t("sets.load_setlists_error")
        }
        Column {
            id: list
            width: parent.width
            visible: targets.view === "list"
            spacing: 10
            AppText {
                objectName: "addSelectedEmpty"
                visible: targets.candidates.length === 0
                width: parent.width
                topPadding: 24
                bottomPadding: 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: targets.emptyText
                color: AppTheme.textSecondary
            }
            Repeater {
                model: targets.candidates
                SetlistSummaryCard {
                    required property var modelData
                    objectName: "addSelectedCard_" + modelData.id
                    width: list.width
                    setlist: modelData.setlist
                    organizationName: modelData.organizationName
                    selected: modelData.selected
                    showsSelectionIndicator: true
                    tapHandler: () => targets.toggle(modelData.id)
                }
            }
        }
    }
}
