import QtQuick
import Melodeck.Components

// The toast layer of the root navigator's window, above every page and dialog. It shows
// the toast slot's current toast, a fresh view for every new one.
Item {
    id: host

    readonly property QtObject slot: Toasts.slot()
    property Item navigator: null

    // Over the window's content once the navigator is in a window.
    parent: Window.contentItem ? Window.contentItem : navigator
    anchors.fill: parent
    z: 1000002
    Component.onCompleted: if (slot) slot.attachHost()
    Component.onDestruction: if (slot) slot.detachHost()

    Repeater {
        model: host.slot && host.slot.visible ? [host.slot.toastId] : []
        AppToastOverlay {
            slot: host.slot
            x: parent ? (parent.width - width) / 2 : 0
            y: NavigatorKey.topViewPadding + 12
        }
    }
}
