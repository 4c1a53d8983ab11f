import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// The phone's new conversation: a search over set lists, organisations and people in three
// sections; a choice finds or creates the conversation and takes this page's place.
AppScreenWrapper {
    id: screen
    objectName: "newConversationScreen"

    property var initialAttachment: undefined
    // Called once the page is gone (the threads screen then loads again).
    property var closedHandler: null

    title: Tr.t("chat.new_chat")
    Component.onDestruction: if (closedHandler) closedHandler()

    ChatTargetsState {
        id: targets
        board: false
        initialAttachment: screen.initialAttachment
        onConversationChosen: (summary, properties) => {
            if (NavigatorKey.navigator)
                NavigatorKey.navigator.replace(Qt.resolvedUrl("ConversationChatScreen.qml"), properties)
        }
    }
    function open(item) {
        if (item.kind === "set") targets.openSet(item.id)
        else if (item.kind === "org") targets.openOrganization(item.id)
        else targets.openMember(item.id)
    }

    AppSearchField {
        id: search
        objectName: "newConversationSearch"
        x: 18
        width: parent.width - 36
        hintText: Tr.t("chat.search_new_chat")
        showClear: targets.query.trim() !== ""
        clearHandler: () => { search.text = ""; targets.query = ""; search.forceActiveFocus() }
        onEdited: text => targets.query = text
    }
    Item {
        width: parent.width
        height: 14
        C.ProgressBar {
            objectName: "newConversationBusy"
            visible: targets.opening
            indeterminate: true
            x: 18
            y: 6
            width: parent.width - 36
            height: 2
        }
    }
    ChatTargetsBody {
        objectName: "newConversationList"
        width: parent.width
        targets: targets
        board: false
        openHandler: item => screen.open(item)
    }
}
