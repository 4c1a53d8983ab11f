import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "notificationsPlaceholder"
    area: Tr.t("shell.areas.notifications")
    pushed: true
}
