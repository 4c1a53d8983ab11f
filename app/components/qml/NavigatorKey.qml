pragma Singleton
import QtQuick

// The root navigator of the application, set by the root view once it exists; toasts and
// the navigation roots do nothing while it is null. Its window gets the toast layer.
QtObject {
    id: key

    property Item navigator: null
    property Item toastHost: null
    // The app's own chrome at the top of the window (the main screen's navigation bar), set
    // by the screen that shows it. Its band counts as the window's top view padding, as a
    // system bar's would, so toasts drop in below it (also over pages pushed on top).
    property Item topChrome: null
    // A page or overlay over the main screen with its own top bar raises it while shown, so
    // that toasts drop in below that bar (not on its close and save buttons, nor on a
    // viewer's title); the last one raised counts, until it is lowered again.
    property var raisedChromes: []
    readonly property Item raisedChrome: raisedChromes.length > 0 ? raisedChromes[raisedChromes.length - 1] : null
    readonly property real topViewPadding: raisedChrome ? chromeBottom(raisedChrome)
                                           : topChrome ? topChrome.height : 0
    function raiseTopChrome(item) {
        if (item && raisedChromes.indexOf(item) < 0)
            raisedChromes = raisedChromes.concat([item])
    }
    function lowerTopChrome(item) {
        raisedChromes = raisedChromes.filter(entry => entry !== item)
    }
    // Where the bar ends in its window; read again when its height changes.
    function chromeBottom(item) {
        const height = item.height
        return Math.max(0, item.mapToItem(null, 0, height).y)
    }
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
