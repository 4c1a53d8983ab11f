import QtQuick

// Stands in for the chat's conversation view: it shows what it was given.
Rectangle {
    objectName: "fakeConversationPanel"

    property var target: ({})
    property var dmAvailability: ({})
    property bool isActive: false
    property bool avoidBottomInset: false
    property var initialAttachment: undefined
    property var initialAttachmentAppliedHandler: null
    property var accessRevokedHandler: null

    color: isActive ? "#1B2A1B" : "#2A1B1B"
    Text {
        anchors.centerIn: parent
        color: "white"
        text: "Conversation " + (parent.target ? parent.target.conversationId : "") + (parent.isActive ? " (active)" : " (inert)")
    }
}
