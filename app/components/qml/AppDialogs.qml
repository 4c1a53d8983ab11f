pragma Singleton
import QtQuick

// Opens every dialog on the root navigator's window:
//   AppDialogs.showAppDialog(component, { title: ... }, { barrierDismissible: false }).then(result => ...)
// resolves with the value the dialog closed with (undefined for none) as soon as it is given,
// while the dialog still fades out. With
// { allowBackgroundScroll: true } the wheel beside the dialog still scrolls the page; with
// { transition: { duration: 240, scaleFrom: 0.985 } } it fades in and grows on eased curves.
// { routeName: "admin/dialog/choice" } names the route (RootNavigator::openDialogRoutes reads it).
// `open` gives the route itself, whose `finish(result)` closes exactly that dialog. Without a root
// navigator nothing opens and the result is undefined.
QtObject {
    id: dialogs

    // Made on first use: a singleton may not depend on the module's own views at load time.
    property Component routeComponent: null
    property Component scrollThroughRouteComponent: null

    // `component`: a Component, or a file's address for a dialog that must outlive the
    // screen that opens it (what a Component declared in a screen makes stops updating once
    // that screen goes, e.g. when the window switches between the wide and phone layouts).
    function open(component, properties, options) {
        const navigator = NavigatorKey.navigator
        if (!navigator || !component)
            return null
        const source = typeof component === "string" ? Qt.createComponent(component) : component
        if (source.status === Component.Error) {
            console.warn("AppDialogs:", source.errorString())
            return null
        }
        const opts = options || {}
        if (!routeComponent)
            routeComponent = Qt.createComponent("AppDialogRoute.qml")
        if (!scrollThroughRouteComponent)
            scrollThroughRouteComponent = Qt.createComponent("AppBackgroundScrollDialogRoute.qml")
        const kind = opts.allowBackgroundScroll === true ? scrollThroughRouteComponent : routeComponent
        const settings = {
            routeName: opts.routeName || "",
            barrierColor: opts.barrierColor !== undefined ? opts.barrierColor : Qt.rgba(0, 0, 0, 0.54),
            barrierDismissible: opts.barrierDismissible !== undefined ? opts.barrierDismissible : true
        }
        // { duration, scaleFrom, origin }: an eased fade both ways while the content grows
        // from scaleFrom (about origin, Item.Center by default). Modal routes only.
        const transition = opts.transition
        if (transition && kind === routeComponent) {
            settings.enterDuration = transition.duration
            settings.exitDuration = transition.duration
            settings.easedTransition = true
            if (transition.scaleFrom !== undefined)
                settings.contentScaleFrom = transition.scaleFrom
            if (transition.origin !== undefined)
                settings.contentScaleOrigin = transition.origin
        }
        const route = kind.createObject(navigator, settings)
        const content = source.createObject(route.slot, properties || {})
        if (!content) {
            route.destroy()
            return null
        }
        if ("route" in content)
            content.route = route
        content.focus = true
        route.content = content
        route.open()
        return route
    }

    function showAppDialog(component, properties, options) {
        const route = open(component, properties, options)
        return new Promise(resolve => {
            if (!route)
                resolve(undefined)
            else
                route.decided.connect(resolve)
        })
    }

    // Resolves with the chosen date on Save, undefined otherwise.
    function showPremiumDatePicker(firstDate, initialDate, lastDate, options) {
        return showAppDialog(Qt.createComponent("PremiumDatePickerDialog.qml"),
                    { firstDate: firstDate, initialDate: initialDate, lastDate: lastDate }, options)
    }

    // Resolves with { hour, minute } on Save, undefined otherwise.
    function showPremiumTimePicker(hour, minute, options) {
        return showAppDialog(Qt.createComponent("PremiumTimePickerDialog.qml"),
                    { initialHour: hour, initialMinute: minute }, options)
    }
}
