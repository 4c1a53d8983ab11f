import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Chat

// The new-chat board over the chats workspace: a search over everything the user can open a
// conversation with, in three sections; a choice hands the found conversation (or the set
// list) to the workspace.
WorkspaceContentScaffold {
    id: route
    objectName: "newChatWorkspaceRoute"

    property var closeHandler: null
    // Where a choice goes, also one found after the board closed.
    property ChatsWorkspaceState workspaceState: null

    maxWidth: 1320
    headerLeftInset: 24
    headerRightInset: 24

    readonly property ChatTargetsState targets: ChatTargetsState {
        board: true
        workspace: route.workspaceState
    }
    function open(item) {
        if (item.kind === "set") route.targets.openSet(item.id)
        else if (item.kind === "org") route.targets.openOrganization(item.id)
        else route.targets.openMember(item.id)
    }

    header: Component {
        WorkspaceHeader {
            title: Tr.t("chat.new_chat")
            subtitle: Tr.t("chat.workspace_subtitle")
            backAction: () => { if (route.closeHandler) route.closeHandler() }
        }
    }
    body: Component {
        Item {
            AppSearchField {
                id: search
                objectName: "newChatSearch"
                x: 24
                width: parent.width - 48
                hintText: Tr.t("chat.search_new_chat")
                showClear: route.targets.query.trim() !== ""
                clearHandler: () => { search.text = ""; route.targets.query = ""; search.forceActiveFocus() }
                onEdited: text => route.targets.query = text
            }
            Flickable {
                anchors.top: search.bottom
                anchors.topMargin: 18
                anchors.bottom: parent.bottom
                x: 24
                width: parent.width - 48
                clip: true
                contentWidth: width
                contentHeight: board.implicitHeight + 28
                ChatTargetsBody {
                    id: board
                    objectName: "newChatBoard"
                    width: parent.width
                    targets: route.targets
                    board: true
                    openHandler: item => route.open(item)
                }
            }
        }
    }
}
