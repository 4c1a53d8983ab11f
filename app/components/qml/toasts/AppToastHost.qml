import QtQuick
import Melodeck.Components

// The toast layer of the root navigator's window, above every page and dialog. It shows
// the toast slot's current toast, a fresh view for every new one.
Item {
    id: host

    readonly property QtObject slot: Toasts.slot()
    property Item navigator: null

    // Over the window's content once the navigator is in a window. The window's width but
    // no height: an item over the whole window would count as the topmost one under the
    // pointer, and with a modal dialog open the overlay drops every wheel event aimed at
    // such an item, so no dialog could scroll by the wheel. Toasts are drawn below the
    // host's edge and take their own input.
    parent: Window.contentItem ? Window.contentItem : navigator
    width: parent ? parent.width : 0
    height: 0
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
