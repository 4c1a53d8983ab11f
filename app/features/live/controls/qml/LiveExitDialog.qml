import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// How to leave a live viewer: close this view, leave the session, or (the leader) end it.
PremiumDialog {
    id: dialog
    objectName: "liveExitDialog"
    property bool isLeader: false
    title: Tr.t("sets.live_exit_title")
    maxWidth: 440
    closeHandler: () => close(undefined)

    Column {
        width: parent.width
        spacing: 16
        AppText {
            width: parent.width
            text: Tr.t(dialog.isLeader ? "sets.live_exit_desc" : "sets.live_exit_participant_desc")
            wrapMode: Text.Wrap
            color: "#B0B0CC"
            textStyle: AppTextStyles.bodyLarge
        }
        Row {
            width: parent.width
            spacing: 12
            AppSecondaryButton {
                objectName: "liveExitCloseView"
                width: (parent.width - 12) / 2
                label: Tr.t("sets.live_close_view")
                handler: () => dialog.close("closeView")
            }
            AppSecondaryButton {
                objectName: "liveExitLeave"
                width: (parent.width - 12) / 2
                label: Tr.t("sets.live_leave_session")
                color: LiveControlsStyle.red
                handler: () => dialog.close("leaveLive")
            }
        }
        AppButton {
            objectName: "liveExitEnd"
            visible: dialog.isLeader
            width: parent.width
            isFullWidth: true
            label: Tr.t("sets.live_stop_confirm")
            handler: () => dialog.close("endLive")
        }
    }
}
