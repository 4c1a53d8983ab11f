import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// A conversation's information as a phone page: the set's summary or the conversation's
// hero, then the kind's content in one column. It goes when access to the conversation is
// lost.
AppScreenWrapper {
    id: screen
    objectName: "chatInfoScreen"

    property var target: ({})
    property string conversationTitle
    property var dmAvailability: ({ isAvailable: true })
    property bool showOpenSet: true

    title: Tr.t("chat.info_title")
    subtitle: infoState.resolvedTitle
    initiallyShowAppBarTitle: true
    alwaysShowAppBarTitle: true

    ChatInfoState {
        id: infoState
        target: screen.target
        title: screen.conversationTitle
        dmAvailability: screen.dmAvailability
        closesOnAccessLoss: true
        onCloseRequested: NavigatorKey.maybePop()
    }

    header: Component {
        ChatInfoHeaderBlock {
            width: parent ? parent.width : 0
            info: infoState
        }
    }

    ChatInfoBody {
        width: parent.width
        info: infoState
        showOpenSet: screen.showOpenSet
    }
}
