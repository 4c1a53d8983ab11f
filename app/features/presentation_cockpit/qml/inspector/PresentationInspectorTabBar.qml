import QtQuick
import Melodeck.PresentationCockpit
import Melodeck.Components

// The inspector's tabs as the selection offers them ({label, value} items).
AppTopNavigationTabs {
    objectName: "presentationInspectorTabs"
    spacing: 4
    tabHeight: 44
    tabHorizontalPadding: 10
    animationDuration: 180
    padding: 0
}
