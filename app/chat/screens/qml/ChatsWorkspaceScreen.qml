import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Setlists
import Melodeck.Chat

// The chats tab of large windows: the threads beside the conversation area, which keeps the
// most recent panes alive (only the first shows), and the new-chat board as a page over it.
// Inputs as the shell's chat screens port lists them.
Rectangle {
    id: screen
    objectName: "chatsWorkspaceScreen"

    property var chatSetlistId: -1
    property var chatConversationId: -1
    property var chatFocusMessageId: -1
    property int chatTargetSignal: 0
    property var chatAttachment: ({})
    property int chatAttachmentSignal: 0
    property bool active: false
    property var openSetlist: null
    property var attachmentShown: null

    readonly property alias workspace: workspace

    color: "#0D0D1A"

    ChatsWorkspaceState {
        id: workspace
        chatSetlistId: screen.chatSetlistId
        chatConversationId: screen.chatConversationId
        chatFocusMessageId: screen.chatFocusMessageId
        chatTargetSignal: screen.chatTargetSignal
        chatAttachment: screen.chatAttachment
        chatAttachmentSignal: screen.chatAttachmentSignal
        active: screen.active
        onAttachmentTaken: if (screen.attachmentShown) screen.attachmentShown()
        onNewChatOpenChanged: screen.syncPages()
        onChanged: screen.syncPages()
    }
    function syncPages() {
        if (workspace.newChatOpen && pages.depth === 1)
            pages.push(board)
        else if (!workspace.newChatOpen && pages.depth > 1)
            pages.pop(null)
    }
    function openSet(id) {
        if (screen.openSetlist && id > 0)
            screen.openSetlist(id)
    }

    C.StackView {
        id: pages
        objectName: "chatsWorkspacePages"
        anchors.fill: parent
        initialItem: frame
        // The board went by a back of its own.
        onDepthChanged: if (depth === 1 && workspace.newChatOpen) workspace.closeNewChat()
    }

    Component {
        id: board
        NewChatWorkspaceRoute {
            objectName: "chats-workspace-new-chat"
            closeHandler: () => workspace.closeNewChat()
            workspaceState: workspace
        }
    }

    Component {
        id: frame
        WorkspaceContentScaffold {
            objectName: "chats-workspace-board"
            maxWidth: 1320
            headerLeftInset: 24
            headerRightInset: 24

            header: Component {
                WorkspaceHeader {
                    title: Tr.t("chat.title")
                    subtitle: Tr.t("chat.workspace_subtitle")
                    stackActionsWhenNarrow: true
                    actions: Component {
                        AppButton {
                            objectName: "chatsNewChat"
                            label: Tr.t("chat.new_chat")
                            iconGlyph: ChatScreenGlyphs.newChat
                            handler: () => workspace.openNewChat()
                        }
                    }
                }
            }
            body: Component {
                Item {
                    id: body
                    readonly property real innerWidth: width - 48

                    Row {
                        objectName: "chatsWorkspaceSkeleton"
                        visible: workspace.phase === "loading"
                        x: 24
                        width: body.innerWidth
                        height: body.height - 24
                        spacing: 18
                        ChatSkeletonPanel { width: 360; height: parent.height }
                        ChatSkeletonPanel { width: parent.width - 378; height: parent.height }
                    }
                    EmptyStateWidget {
                        objectName: "chatsWorkspaceError"
                        visible: workspace.phase === "error"
                        anchors.fill: parent
                        iconGlyph: ChatScreenGlyphs.chats
                        title: Tr.t("chat.load_error")
                        message: workspace.errorMessage
                        actionLabel: Tr.t("common.retry")
                        secondaryAction: true
                        actionHandler: () => workspace.retry()
                    }
                    Row {
                        objectName: "chatsWorkspaceContent"
                        visible: workspace.phase === "data"
                        x: 24
                        width: body.innerWidth
                        height: body.height - 24
                        spacing: workspace.threadColumnGap(width)

                        ChatThreadList {
                            objectName: "chatsWorkspaceThreads"
                            width: workspace.threadColumnWidth(parent.width)
                            height: parent.height
                            rows: workspace.threadRows
                            selectedConversationId: workspace.selectedConversationId
                            loadingMore: workspace.loadingMore
                            emptyTitle: Tr.t("chat.no_threads_title")
                            emptyMessage: Tr.t("chat.no_threads_desc")
                            refreshAction: () => workspace.refresh()
                            selectHandler: row => workspace.tapThread(row.id)
                            onScrolled: (offset, maxExtent) => workspace.handleThreadScroll(offset, maxExtent)
                        }
                        Item {
                            id: area
                            objectName: "chatsWorkspaceArea"
                            width: parent.width - workspace.threadColumnWidth(parent.width)
                                   - workspace.threadColumnGap(parent.width)
                            height: parent.height

                            Rectangle {
                                objectName: "chatThreadPlaceholder"
                                visible: workspace.shownPaneKind !== "conversation"
                                         && workspace.shownPaneKind !== "setlist"
                                anchors.fill: parent
                                radius: 20
                                color: Qt.rgba(1, 1, 1, 0.035)
                                border.width: 1
                                border.color: Qt.rgba(1, 1, 1, 0.06)
                                EmptyStateWidget {
                                    anchors.centerIn: parent
                                    width: Math.min(parent.width - 40, 420)
                                    iconGlyph: ChatScreenGlyphs.chats
                                    title: Tr.t("chat.select_thread_title")
                                    message: Tr.t("chat.select_thread_desc")
                                }
                            }
                            Repeater {
                                model: workspace.panes
                                delegate: Item {
                                    id: slot
                                    required property var pane
                                    required property string paneKey
                                    objectName: paneKey
                                    anchors.fill: parent
                                    visible: pane.shown === true && pane.kind !== "placeholder"
                                    enabled: pane.active === true
                                    Loader {
                                        anchors.fill: parent
                                        active: slot.pane.kind === "conversation"
                                        sourceComponent: ChatThreadDetail {
                                            pane: slot.pane
                                            openSetlistHandler: slot.pane.conversation.setlistId > 0
                                                ? () => screen.openSet(slot.pane.conversation.setlistId) : null
                                            accessRevokedHandler: () => workspace.handleChatAccessRevoked(
                                                slot.pane.conversation.setlistId, slot.pane.conversation.conversationId)
                                            attachmentAppliedHandler: () => workspace.attachmentApplied(slot.pane.entry)
                                        }
                                    }
                                    Loader {
                                        anchors.fill: parent
                                        active: slot.pane.kind === "setlist"
                                        sourceComponent: SetlistConversationChatPane {
                                            setlist: slot.pane.setlist
                                            active: slot.pane.active === true
                                            openSetHandler: () => screen.openSet(slot.pane.setlistId)
                                            informationAction: true
                                            initialAttachment: slot.pane.attachment
                                            attachmentConsumedHandler: () => workspace.attachmentApplied(slot.pane.entry)
                                            accessRevokedHandler: () => workspace.handleChatAccessRevoked(slot.pane.setlistId, -1)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
