import QtQuick
import Melodeck.Theme

// A conversation's avatar by kind (`avatar` as the chat's C++ states give it): the peer, the
// organisation or the set's date.
Item {
    id: root

    property var avatar: ({})
    property real size: 56

    implicitWidth: size
    implicitHeight: size

    UserAvatar {
        visible: root.avatar.kind === "dm"
        anchors.centerIn: parent
        radius: root.size / 2
        firstName: root.avatar.firstName || ""
        lastName: root.avatar.lastName || ""
        photoUrl: root.avatar.photoUrl || ""
        themeValue: root.avatar.theme || ""
    }
    ChatInitialAvatar {
        visible: root.avatar.kind === "org"
        anchors.fill: parent
        size: root.size
        initial: root.avatar.initial || "?"
        imageUrl: root.avatar.imageUrl || ""
        fontSize: root.size * 19 / 56
    }
    ChatDateAvatar {
        visible: root.avatar.kind === "set"
        anchors.fill: parent
        size: root.size
        month: root.avatar.month || ""
        day: root.avatar.day || ""
    }
}
