import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// Which accepted members of the set's organisation take part. "common.done" hands the ticked
// user ids to `saveHandler` (a promise of true, or false when the save failed and said so)
// and closes once it is saved; the dialog itself sends nothing.
PremiumSearchChecklistDialog {
    id: dialog
    objectName: "addParticipantDialog"

    property var organizationId: null
    property var participantUserIds: []
    property var saveHandler: null
    readonly property alias participants: participants

    title: Tr.t("sets.add_participants")
    searchHint: Tr.t("sets.participant_name")
    searchText: participants.searchQuery
    options: participants.options
    isLoading: participants.isLoading
    hasError: participants.hasError
    searchChangedHandler: text => participants.setSearchQuery(text)
    searchClearedHandler: () => participants.setSearchQuery("")
    selectHandler: value => participants.toggle(value)
    optionLeading: Component {
        UserAvatar {
            radius: 16
            firstName: parent && parent.leadingData ? parent.leadingData.firstName : ""
            lastName: parent && parent.leadingData ? parent.leadingData.lastName : ""
            email: parent && parent.leadingData ? parent.leadingData.email : ""
            photoUrl: parent && parent.leadingData ? parent.leadingData.photoUrl : ""
            themeValue: parent && parent.leadingData ? parent.leadingData.themeValue : ""
        }
    }
    emptyState: Component {
        Item {
            AppText {
                objectName: "participantsEmpty"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: participants.emptyText
                font.italic: true
                color: AppTheme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
    primaryLabel: Tr.t("common.done")
    isPrimaryEnabled: participants.hasChanges && !participants.isSaving
    isPrimaryLoading: participants.isSaving
    primaryHandler: () => {
        const ids = participants.beginSave()
        if (ids === undefined)
            return
        Promise.resolve(dialog.saveHandler ? dialog.saveHandler(ids) : true).then(saved => {
            if (!dialog)
                return
            if (saved === false)
                participants.saveFailed()
            else
                dialog.close(undefined)
        })
    }

    AddParticipantDialogState {
        id: participants
        organizationId: dialog.organizationId
        participantUserIds: dialog.participantUserIds
    }
}
