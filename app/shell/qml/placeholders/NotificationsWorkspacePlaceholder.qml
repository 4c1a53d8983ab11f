import QtQuick
import Melodeck.Localization

// Tab 6 (large layout) until the notifications workspace lands.
ComingScreen {
    objectName: "notificationsWorkspacePlaceholder"
    area: Tr.t("shell.areas.notifications")
}
