import QtQuick
import Melodeck.Core

// A square of `size` showing the server image clipped to a circle, or the placeholder
// while it loads, when it fails and when the URL is not an http(s) address.
Item {
    id: root

    property string url
    property Component placeholder
    property real size: 40

    readonly property bool hasImage: ApiImages.hasImage(url)
    readonly property bool showsImage: image.status === CircularNetworkImage.Ready

    width: size
    height: size

    CircularNetworkImage {
        id: image
        anchors.fill: parent
        visible: root.showsImage
        source: root.hasImage ? ApiImages.imageUrl(root.url) : ""
    }

    Loader {
        anchors.fill: parent
        active: !root.showsImage
        sourceComponent: root.placeholder
    }
}
