import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Conversation

// The timeline growing from the newest message at the bottom, with the new-messages button
// and the context overlay of a long-pressed bubble.
Item {
    id: root

    property ConversationChatPanelState panel: null
    // A message to bring into view and highlight; each new id jumps once.
    property var focusMessageId: undefined
    property real mineBubbleInset: 54
    property real guestBubbleInset: 24
    readonly property alias view: view
    readonly property alias listState: listState
    readonly property alias jumpState: jump

    ChatMessageListState { id: listState; panel: root.panel }
    ChatJumpState {
        id: jump
        panel: root.panel
        view: view
        listArea: root
        focusMessageId: root.focusMessageId
    }

    // The distance from the newest end, and how far the list can scroll.
    function offsetFromNewest() {
        return Math.max(0, view.originY + view.contentHeight - view.contentY - view.height)
    }
    function reportScroll() {
        if (root.panel)
            root.panel.handleScroll(offsetFromNewest(), Math.max(0, view.contentHeight - view.height))
    }
    function scrollToNewest(animated) {
        const from = view.contentY
        view.positionViewAtBeginning()
        const target = view.contentY
        if (animated && Motion.ms(220) > 0 && Math.abs(from - target) > 1) {
            view.contentY = from
            settle.to = target
            settle.restart()
        }
    }
    // A menu the keyboard opened takes the keyboard, so its actions can be reached.
    function focusContextMenu() {
        if (overlay.item)
            overlay.item.focusFirstAction()
    }
    // Kept at the newest end while the area changes height (the composer growing).
    property bool atNewest: true

    Connections {
        target: root.panel
        function onScrollToBottomRequested(animated) { root.scrollToNewest(animated) }
    }

    NumberAnimation {
        id: settle
        target: view
        property: "contentY"
        duration: Motion.ms(220)
        easing.type: Easing.OutCubic
    }

    ListView {
        id: view
        anchors.fill: parent
        visible: root.panel !== null && root.panel.rows !== null && !root.panel.rows.empty
        verticalLayoutDirection: ListView.BottomToTop
        model: root.panel && root.panel.rows ? root.panel.rows : null
        reuseItems: true
        cacheBuffer: 600
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: {
            if (!settle.running)
                root.atNewest = root.offsetFromNewest() <= 2
            root.reportScroll()
        }
        // Later, when the list may be gone with its dialog.
        onHeightChanged: if (root.atNewest) Qt.callLater(() => { if (view) view.positionViewAtBeginning() })
        onContentHeightChanged: root.reportScroll()
        onMovementStarted: listState.scrollStarted()
        delegate: ChatMessageRow {
            width: view.width
            listState: root.listState
            jumpState: jump
            listArea: root
            mineInset: root.mineBubbleInset
            guestInset: root.guestBubbleInset
        }
    }

    // An empty conversation can still be pulled.
    Flickable {
        anchors.fill: parent
        visible: root.panel !== null && root.panel.rows !== null && root.panel.rows.empty
        contentHeight: height + 1
        boundsBehavior: Flickable.DragAndOvershootBounds
        EmptyStateWidget {
            objectName: "chat-empty"
            y: root.height * 0.22
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(root.width - 32, 420)
            title: Tr.t("chat.empty_title")
            message: Tr.t("chat.empty_desc")
        }
    }

    NewMessagesBelowButton {
        objectName: "chat-new-messages"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 18
        count: root.panel ? root.panel.unseenCount : 0
        countText: root.panel ? root.panel.unseenText : ""
        handler: () => root.panel.scrollToBottomAndMarkRead()
    }

    Loader {
        id: overlay
        anchors.fill: parent
        active: listState.menuOpen
        sourceComponent: ChatMessageContextOverlay {
            listState: root.listState
            backdropSource: view
        }
    }
}
