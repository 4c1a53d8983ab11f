import QtQuick
import Melodeck.Theme
import Melodeck.Notifications

// The home carousel alone, 20 px from the window's edges as a home places it.
Rectangle {
    color: AppTheme.pageBackground

    property real sideInset: 0

    AnnouncementsCarousel {
        x: 20
        y: 20
        width: parent.width - 40
        sideInset: parent.sideInset
    }
}
