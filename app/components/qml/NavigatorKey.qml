pragma Singleton
import QtQuick

// The root navigator of the application, set by the root view once it exists; toasts and
// the navigation roots do nothing while it is null. Its window gets the toast layer.
QtObject {
    id: key

    property Item navigator: null
    property Item toastHost: null
    // Pops the top page of `stack` (the root navigator when none) for a request the page did
    // not make itself, a host's back or the system back. A page whose `popGuard()` answers
    // false keeps its route and handles the request; false then, true when popped.
    function maybePop(stack) {
        const nav = stack || navigator
        if (!nav || nav.depth <= 1)
            return false
        const page = nav.currentItem
        if (page && typeof page.popGuard === "function" && !page.popGuard())
            return false
        nav.pop()
        return true
    }
    onNavigatorChanged: {
        if (toastHost)
            toastHost.destroy()
        toastHost = navigator ? Qt.createComponent("AppToastHost.qml").createObject(navigator, { navigator: navigator }) : null
    }
}
