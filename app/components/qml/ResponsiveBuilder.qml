import QtQuick
import Melodeck.Components

// Shows `mobile`, `tablet` or `desktop` by the width it is given (not the screen's):
// desktop from 1024, tablet from 600.
Item {
    id: root

    property Component mobile: null
    property Component tablet: null
    property Component desktop: null
    readonly property int variant: ControlMetrics.responsiveVariant(width)

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: parent.width
        sourceComponent: root.variant === ResponsiveLayout.Desktop ? root.desktop
                       : root.variant === ResponsiveLayout.Tablet ? root.tablet : root.mobile
    }
}
