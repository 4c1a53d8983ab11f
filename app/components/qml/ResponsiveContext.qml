pragma Singleton
import QtQml
import Melodeck.Components

// Phone-sized screens: ResponsiveContext.isMobile(Window.width).
QtObject {
    function isMobile(screenWidth) { return ControlMetrics.isMobile(screenWidth) }
}
