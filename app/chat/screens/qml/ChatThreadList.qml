import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// The workspace's threads column: the tiles with the selected one highlighted, pulled to
// refresh, and the ring while the next page loads; it reports every scroll for paging.
Item {
    id: root
    objectName: "chatThreadList"

    property var rows: []
    property var selectedConversationId: -1
    property bool loadingMore: false
    property string emptyTitle
    property string emptyMessage
    property var refreshAction: null
    property var selectHandler: null
    signal scrolled(real offset, real maxExtent)

    AppPullToRefresh {
        id: view
        anchors.fill: parent
        refreshAction: root.refreshAction
        triggerPullDistance: 112
        onContentYChanged: root.scrolled(contentY + topMargin, Math.max(0, contentHeight - height))

        EmptyStateWidget {
            objectName: "chatThreadListEmpty"
            visible: root.rows.length === 0
            width: view.width
            height: Math.max(implicitHeight, view.height)
            iconGlyph: ChatScreenGlyphs.chats
            title: root.emptyTitle
            message: root.emptyMessage
        }
        AnimatedItemList {
            id: list
            visible: root.rows.length > 0
            width: view.width
            height: contentHeight
            interactive: false
            duration: 260
            rowSpacing: 8
            items: root.rows
            rowDelegate: Component {
                ChatThreadCard {
                    required property var modelData
                    width: list.width
                    row: modelData
                    selectable: true
                    selected: modelData.id === root.selectedConversationId
                    tapHandler: row => { if (root.selectHandler) root.selectHandler(row) }
                }
            }
        }
        Item {
            visible: root.loadingMore
            width: view.width
            height: 54
            AppLoadingState { anchors.centerIn: parent; size: 18 }
        }
    }
}
