import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// The phone's conversations: every thread as a card, newest activity first, pulled to
// refresh and paged near its end. Opened with a shared item it is the share picker: the first
// conversation opened from it receives the item.
AppScreenWrapper {
    id: screen
    objectName: "chatThreadsScreen"

    property var initialAttachment: undefined

    title: Tr.t("chat.title")
    subtitle: Tr.t("chat.workspace_subtitle")
    refreshAction: () => threads.refresh()
    onScrolled: controller => {
        const view = controller.view
        if (view)
            threads.handleScroll(controller.offset, Math.max(0, view.contentHeight - view.height))
    }

    ChatThreadsScreenState {
        id: threads
        initialAttachment: screen.initialAttachment
    }

    function openThread(row) {
        const properties = threads.threadScreenProperties(row.id)
        if (NavigatorKey.navigator && properties.conversationId !== undefined)
            NavigatorKey.navigator.push(Qt.resolvedUrl("ConversationChatScreen.qml"), properties)
    }
    function openNewThread() {
        if (!NavigatorKey.navigator)
            return
        const properties = threads.newConversationProperties()
        properties.closedHandler = () => threads.newConversationClosed()
        NavigatorKey.navigator.push(Qt.resolvedUrl("NewConversationScreen.qml"), properties)
    }

    actions: Component {
        Row {
            AppIconButton {
                objectName: "chatThreadsNewChat"
                size: 40
                iconSize: 18
                iconGlyph: ChatScreenGlyphs.newChat
                toolTipText: Tr.t("chat.new_chat")
                handler: () => screen.openNewThread()
            }
            Item { width: 12; height: 1 }
        }
    }

    Column {
        objectName: "chatThreadsLoading"
        visible: threads.phase === "loading"
        x: 18
        width: parent.width - 36
        spacing: 10
        Repeater {
            model: 6
            delegate: Rectangle {
                width: parent.width
                height: 92
                radius: 18
                color: Qt.rgba(1, 1, 1, 0.05)
            }
        }
    }
    EmptyStateWidget {
        objectName: "chatThreadsError"
        visible: threads.phase === "error"
        width: parent.width
        height: Math.max(implicitHeight, screen.height * 0.6)
        iconGlyph: ChatScreenGlyphs.chats
        title: Tr.t("chat.load_error")
        message: threads.errorMessage
        actionLabel: Tr.t("common.retry")
        actionHandler: () => threads.retry()
    }
    EmptyStateWidget {
        objectName: "chatThreadsEmpty"
        visible: threads.phase === "empty"
        width: parent.width
        height: Math.max(implicitHeight, screen.height * 0.6)
        iconGlyph: ChatScreenGlyphs.chats
        title: Tr.t("chat.no_threads_title")
        message: Tr.t("chat.no_threads_desc")
    }
    Item {
        visible: threads.phase === "data"
        width: parent.width
        height: list.contentHeight + 32
        AnimatedItemList {
            id: list
            objectName: "chatThreadsList"
            x: 18
            y: 4
            width: parent.width - 36
            height: contentHeight
            interactive: false
            duration: 260
            rowSpacing: 10
            items: threads.rows
            rowDelegate: Component {
                ChatThreadCard {
                    required property var modelData
                    width: list.width
                    row: modelData
                    tapHandler: row => screen.openThread(row)
                }
            }
        }
    }
    Item {
        visible: threads.loadingMore
        width: parent.width
        height: 54
        AppLoadingState {
            anchors.centerIn: parent
            size: 18
        }
    }
}
