import QtQuick
import Melodeck.Theme
import Melodeck.Setlists

// The next-set hero's backdrop: a diagonal gradient of the two accent colours over the page
// under the painted artwork, clipped to the hero's rounded outline. It takes no taps.
Rectangle {
    id: surface
    objectName: "nextSetHeroSurface"

    property color primaryColor: Accent.primary
    property color secondaryColor: Accent.secondary

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: AppTheme.lerp(AppTheme.pageBackground, surface.primaryColor, 0.7) }
        GradientStop { position: 1; color: AppTheme.lerp(AppTheme.pageBackground, surface.secondaryColor, 0.6) }
    }
    NextSetHeroArtwork {
        objectName: "nextSetHeroArtwork"
        anchors.fill: parent
        radius: surface.radius
        primaryColor: surface.primaryColor
        secondaryColor: surface.secondaryColor
    }
}
