import QtQuick
import Melodeck.Localization

// Pushed over the main screen until its area lands.
ComingScreen {
    objectName: "conversationPlaceholder"
    area: Tr.t("shell.areas.conversation")
    pushed: true

    property var conversationId: -1
    property string conversationType
    property var setlistId: -1
    property var organizationId: -1
    property string fallbackTitle
    property bool fallbackDirectMessageAvailable: false
    property var focusMessageId: -1

    Component.onCompleted: handle(Tr.t("shell.requests.open_conversation", { id: conversationId }))
}
