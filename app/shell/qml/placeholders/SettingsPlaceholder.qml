import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "settingsPlaceholder"
    area: Tr.t("shell.areas.settings")
    pushed: true

    property string section

    Component.onCompleted: handle(Tr.t("shell.requests.settings_section", { section: Tr.t("shell.sections." + section) }))
}
