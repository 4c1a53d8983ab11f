import QtQuick
import Melodeck.Localization
import Melodeck.Components

// Asks before the program closes to install an update.
ConfirmationDialog {
    objectName: "appUpdateConfirmDialog"
    maxWidth: 440
    title: Tr.t("app_updates.badge")
    message: Tr.t("app_updates.install_confirm")
}
