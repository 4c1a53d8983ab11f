import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account
import Melodeck.Notifications

// The push notice and the preference tiles side by side, stacked and disabled, on sample
// groups, until the settings screens place them.
Rectangle {
    id: gallery

    readonly property var sample: ({ group: "MESSAGES", titleKey: "notification_preferences.messages_title",
                                     descriptionKey: "notification_preferences.messages_desc",
                                     pushEnabled: true, inboxEnabled: false })

    color: AppTheme.pageBackground
    implicitWidth: 760
    implicitHeight: column.implicitHeight + 40

    Column {
        id: column
        x: 20
        y: 20
        width: gallery.width - 40
        spacing: 16
        NotificationPushDisabledNotice { width: parent.width }
        NotificationPreferenceTile {
            objectName: "gallerySideBySideTile"
            width: parent.width
            preference: gallery.sample
            allowSideBySide: true
            tileEnabled: true
        }
        NotificationPreferenceTile {
            objectName: "galleryStackedTile"
            width: 400
            preference: gallery.sample
            allowSideBySide: true
            tileEnabled: true
        }
        NotificationPreferenceTile {
            objectName: "galleryDisabledTile"
            width: 400
            preference: gallery.sample
            tileEnabled: false
        }
    }
}
