import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// The view of one conversation: the message area above the composer. Hosts draw their own
// header; `target` is fixed for the panel's life.
Item {
    id: root

    property var target: ({})
    property var dmAvailability: ({ isAvailable: true })
    property bool isActive: true
    property bool avoidBottomInset: true
    property var initialAttachment: undefined
    property var focusMessageId: undefined
    property var initialAttachmentAppliedHandler: null
    property var messageSentHandler: null
    property var accessRevokedHandler: null
    property real mineBubbleInset: 54
    property real guestBubbleInset: 24
    readonly property alias chatState: panelState

    ConversationChatPanelState {
        id: panelState
        target: root.target
        dmAvailability: root.dmAvailability
        isActive: root.isActive
        initialAttachment: root.initialAttachment
        onInitialAttachmentApplied: if (root.initialAttachmentAppliedHandler) root.initialAttachmentAppliedHandler()
        onMessageSent: if (root.messageSentHandler) root.messageSentHandler()
        onAccessRevoked: if (root.accessRevokedHandler) root.accessRevokedHandler()
        onDeleteConfirmationRequested: key => {
            AppDialogs.showAppDialog(confirmDelete, {
                title: Tr.t("chat.delete_message_title"),
                message: Tr.t("chat.delete_message_desc"),
                confirmLabel: Tr.t("chat.delete"),
                destructive: true
            }).then(ok => { if (ok) panelState.confirmDelete(key) })
        }
        onAttachmentPickerRequested: (option, organizationId) => pickers.open(option, organizationId)
    }

    ChatAttachmentPickers {
        id: pickers
        onPicked: value => panelState.stagePicked(value)
    }

    Component { id: confirmDelete; ConfirmationDialog {} }

    Item {
        id: messageArea
        objectName: "chat-message-area"
        clip: true
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composerArea.top

        // A tap that no control takes hands the keyboard back.
        TapHandler { onTapped: composer.dismissKeyboard() }

        ChatMessagesSkeleton {
            objectName: "chat-skeleton"
            anchors.fill: parent
            visible: panelState.phase === "loading"
            mineInset: root.mineBubbleInset
            guestInset: root.guestBubbleInset
        }
        EmptyStateWidget {
            objectName: "chat-error"
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 420)
            visible: panelState.phase === "error"
            title: Tr.t("chat.load_error")
            message: panelState.errorMessage
            actionLabel: Tr.t("common.retry")
            actionHandler: () => panelState.invalidateChat()
        }
        ChatMessageList {
            id: list
            objectName: "chat-message-list"
            anchors.fill: parent
            visible: panelState.phase === "data"
            panel: panelState
            focusMessageId: root.focusMessageId
            mineBubbleInset: root.mineBubbleInset
            guestBubbleInset: root.guestBubbleInset
        }
    }

    Item {
        id: composerArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: panelState.readOnly ? notice.implicitHeight
                                    : (panelState.hasData ? composer.implicitHeight : 0)
        clip: true
        Behavior on height { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.OutCubic } }

        ChatComposer {
            id: composer
            objectName: "chat-composer"
            width: parent.width
            visible: !panelState.readOnly && panelState.hasData
            panel: panelState
        }
        ChatDisabledComposerNotice {
            id: notice
            objectName: "chat-disabled-composer-notice"
            width: parent.width
            visible: panelState.readOnly
            message: panelState.readOnlyMessage !== "" ? panelState.readOnlyMessage : Tr.t("chat.unavailable")
        }
    }
}
