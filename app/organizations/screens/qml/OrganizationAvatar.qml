import QtQuick
import Melodeck.Core
import Melodeck.Organizations

// An organisation's logo in a circle, its initial while it loads, on failure or without one.
Item {
    id: avatar

    property string name
    property string imageUrl
    property real diameter: 52

    width: diameter
    height: diameter

    ApiCircularImage {
        anchors.fill: parent
        size: avatar.diameter
        url: avatar.imageUrl
        placeholder: Component { OrganizationInitialsView { name: avatar.name; diameter: avatar.diameter } }
    }
}
