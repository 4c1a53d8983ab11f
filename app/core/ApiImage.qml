import QtQuick
import Melodeck.Core

// A server image by URL, with the placeholder while it loads, when it fails and when the
// URL is not an http(s) address. No fade in or out.
Item {
    id: root

    property string url
    property Component placeholder
    property int fillMode: Image.PreserveAspectCrop

    readonly property bool hasImage: ApiImages.hasImage(url)
    readonly property bool showsImage: image.status === Image.Ready

    Image {
        id: image
        anchors.fill: parent
        visible: root.showsImage
        source: root.hasImage ? ApiImages.imageUrl(root.url) : ""
        fillMode: root.fillMode
        asynchronous: true
        cache: true
        smooth: true
        sourceSize.width: root.width > 0 ? root.width * Screen.devicePixelRatio : undefined
    }

    Loader {
        anchors.fill: parent
        active: !root.showsImage
        sourceComponent: root.placeholder
    }
}
