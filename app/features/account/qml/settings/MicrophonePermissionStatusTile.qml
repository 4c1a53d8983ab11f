import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// Whether recordings may use the microphone, with the action that fixes it (ask, or open
// the system settings) and, once access is granted, the input row. `look` is the state's
// microphoneTile.
Column {
    id: card
    objectName: "microphonePermissionTile"

    property var look: ({})
    property var requestHandler: null
    property var settingsHandler: null
    property var sourceHandler: null

    width: parent ? parent.width : 360
    spacing: 12

    PushPermissionStatusTile {
        objectName: "microphoneStatusBlock"
        look: card.look
        Item { width: 1; height: 8; visible: actionButton.visible }
        AppTextButton {
            id: actionButton
            objectName: "microphoneAction"
            visible: !!card.look.action
            label: card.look.action === "enable" ? Tr.t("permission_preferences.microphone_enable")
                                                 : Tr.t("notification_preferences.open_settings")
            foregroundColor: "#9D97FF"
            fontWeight: 800
            minimumHeight: 28
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            handler: () => card.look.action === "enable" ? card.requestHandler && card.requestHandler()
                                                         : card.settingsHandler && card.settingsHandler()
        }
    }
    MicrophoneSourceRow {
        visible: !!card.look.showsSource
        label: card.look.sourceLabel || ""
        handler: card.sourceHandler
    }
}
