import QtQuick
import Melodeck.Components
import Melodeck.Conversation

// Opens the picker of an attach option and hands back what was chosen.
QtObject {
    id: root
    signal picked(var value)

    function open(option, organizationId) {
        let url = ""
        let properties = { organizationId: organizationId }
        if (option === "song") {
            url = ChatAttachmentOpening.songPickerUrl()
            properties.chatAttachment = true
        } else {
            url = "qrc:/Melodeck/Conversation/ChatAttachmentPickerDialog.qml"
            properties.kind = option
        }
        if (url === "")
            return
        AppDialogs.showAppDialog(url, properties).then(value => {
            if (value !== undefined && value !== null)
                root.picked(value)
        })
    }
}
