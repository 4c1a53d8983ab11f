import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation
import Melodeck.Chat

// One conversation as a phone page: its title and subtitle in the bar, the information
// button with the conversation's avatar, and the conversation view below. Inputs as the
// shell's chat port lists them; it goes when access to the conversation is lost.
AppScreenWrapper {
    id: screen
    objectName: "conversationChatScreen"

    property var conversationId: -1
    property string conversationType: "SETLIST"
    property var setlistId: -1
    property var organizationId: -1
    property string fallbackTitle
    property bool fallbackDirectMessageAvailable: true
    property var focusMessageId: -1
    property bool showOpenSet: true
    property var initialAttachment: undefined
    // Pushed in the phone's form: the name under which a widened window shows the
    // conversation in the chats workspace instead.
    property string routeName

    readonly property var target: ({ conversationId: screen.conversationId, type: screen.conversationType,
                                     setlistId: screen.setlistId, organizationId: screen.organizationId })

    title: facts.resolvedTitle
    subtitle: facts.subtitle
    showHeader: false
    initiallyShowAppBarTitle: true
    alwaysShowAppBarTitle: true

    ConversationScreenState {
        id: facts
        target: screen.target
        title: screen.fallbackTitle
        dmAvailability: ({ isAvailable: screen.fallbackDirectMessageAvailable })
        onCloseRequested: NavigatorKey.maybePop()
    }

    function openInfo() {
        if (NavigatorKey.navigator)
            NavigatorKey.navigator.push(Qt.resolvedUrl("ChatInfoScreen.qml"), {
                target: screen.target, conversationTitle: facts.resolvedTitle,
                dmAvailability: facts.resolvedDmAvailability, showOpenSet: screen.showOpenSet
            })
    }

    actions: Component {
        Row {
            AppIconButton {
                objectName: "conversationInfoButton"
                size: 56
                toolTipText: Tr.t("chat.info_title")
                child: Component {
                    ChatInfoButtonAvatar {
                        kind: screen.conversationType
                        setlistId: screen.setlistId
                        organizationId: screen.organizationId
                        peer: facts.peer
                        title: facts.resolvedTitle
                        size: 44
                    }
                }
                handler: () => screen.openInfo()
            }
            Item { width: 8; height: 1 }
        }
    }

    bodyBuilder: Component {
        ConversationChatPanel {
            objectName: "conversationChatScreenPanel"
            target: screen.target
            dmAvailability: facts.resolvedDmAvailability
            isActive: true
            avoidBottomInset: false
            initialAttachment: screen.initialAttachment
            focusMessageId: screen.focusMessageId >= 0 ? screen.focusMessageId : undefined
            accessRevokedHandler: () => NavigatorKey.maybePop()
        }
    }
}
