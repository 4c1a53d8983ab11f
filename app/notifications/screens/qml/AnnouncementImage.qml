import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Notifications

// An announcement's picture, rounded, on a faint ground; the image glyph stands while it
// loads, when it fails and when its address is no server image.
Rectangle {
    property alias url: image.url
    property alias fillMode: image.fillMode

    radius: 16
    color: Qt.rgba(1, 1, 1, 0.04)
    clip: true

    ApiImage {
        id: image
        objectName: "announcementImage"
        anchors.fill: parent
        placeholder: Component {
            Item {
                objectName: "announcementImagePlaceholder"
                AppIcon {
                    anchors.centerIn: parent
                    glyph: NotificationGlyphs.image
                    size: 24
                    color: "#8585A5"
                }
            }
        }
    }
}
