import QtQuick
import Melodeck.Chat

// A conversation's avatar on its information button and in its information header: the
// peer (names from the title without one), the organisation or the set's date.
Item {
    id: root
    objectName: "chatInfoButtonAvatar"

    property string kind: "SETLIST"
    property var setlistId: -1
    property var organizationId: -1
    property var peer: ({})
    property string title
    property real size: 44

    implicitWidth: size
    implicitHeight: size

    ChatInfoAvatarState {
        id: facts
        kind: root.kind
        setlistId: root.setlistId
        organizationId: root.organizationId
        peer: root.peer || ({})
        title: root.title
    }
    ChatThreadAvatar {
        anchors.fill: parent
        size: root.size
        avatar: facts.avatar
    }
}
