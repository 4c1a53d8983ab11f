import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "chatThreadsPlaceholder"
    area: Tr.t("shell.areas.chats")
    pushed: true
}
