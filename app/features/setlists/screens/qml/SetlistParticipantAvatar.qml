import QtQuick
import Melodeck.Theme

// One participant: the photo, else the initial on the person's accent gradient, inside a ring
// that sets it off from its neighbours.
Rectangle {
    id: avatar

    property var participant: ({})
    property real size: 28

    width: size
    height: size
    radius: size / 2
    color: "#1B1B33"

    UserAvatar {
        anchors.centerIn: parent
        radius: avatar.size / 2 - 1.5
        firstName: avatar.participant.initial || "?"
        photoUrl: avatar.participant.photoUrl || ""
        themeValue: avatar.participant.themeValue || ""
    }
}
