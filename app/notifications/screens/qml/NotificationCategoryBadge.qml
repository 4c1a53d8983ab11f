import QtQuick
import Melodeck.Theme
import Melodeck.Notifications

// The tile's category badge in the accent colour, with the unread dot on its corner.
Rectangle {
    property int iconGlyph: 0
    property bool unread: false

    width: 38
    height: 38
    radius: 11
    color: AppTheme.withOpacity(Accent.primary, unread ? 0.24 : 0.16)
    border.width: unread ? 1 : 0
    border.color: AppTheme.withOpacity(Accent.primary, 0.34)

    AppIcon {
        anchors.centerIn: parent
        glyph: parent.iconGlyph
        size: 18
        color: Accent.primary
    }
    UnreadDotMarker {
        objectName: "unreadMarker"
        visible: parent.unread
        x: parent.width - width + 2
        y: -2
    }
}
