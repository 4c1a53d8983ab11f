import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "organizationScreenPlaceholder"
    area: Tr.t("shell.areas.organization")
    pushed: true

    property var organizationId: -1
    property bool embedded: false
    property string section
    property bool closesOnAccessLoss: true

    Component.onCompleted: handle(Tr.t("shell.requests.organization", { id: organizationId }))
}
