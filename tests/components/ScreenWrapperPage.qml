import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A full-page screen in the shared frame, with sections long enough to scroll.
AppScreenWrapper {
    width: 420
    height: 640
    title: "Set lists"
    subtitle: "12 upcoming"
    refreshAction: () => { refreshes += 1 }
    property int refreshes: 0
    actions: Component { AppIconButton { iconGlyph: Icons.search; handler: () => {} } }

    Repeater {
        model: 12
        AppSurfaceCard {
            x: 16
            width: 388
            handler: () => {}
            AppText { text: "Sunday service " + (index + 1); textStyle: AppTextStyles.titleSmall }
        }
    }
}
