import QtQuick
import Melodeck.Components
import QtQuick.Templates as T

// A page over the dialogs open in the window, for a page opened from inside a dialog: a
// page pushed on the navigator would stay under them. The layer goes, and takes the page
// with it, once the page reports `finished`.
T.Popup {
    id: layer

    property Item page: null
    property bool finishing: false
    // The route's name ("admin/dialog/choice"), by which a guard closes a console's routes.
    property string routeName

    // Shows `url` with `properties` and answers the page, or null when it cannot be made.
    function show(url, properties) {
        const component = Qt.createComponent(url)
        page = component.status === Component.Ready ? component.createObject(slotItem, properties || {}) : null
        if (!page) {
            console.warn("AppPageLayer:", component.errorString())
            destroy()
            return null
        }
        page.anchors.fill = slotItem
        if (page.finished)
            page.finished.connect(finish)
        open()
        return page
    }

    function finish() {
        if (finishing)
            return
        finishing = true
        close()
    }

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    onOpened: if (page) page.forceActiveFocus()
    onClosed: destroy()

    background: null
    contentItem: FocusScope {
        id: slotItem
        focus: true
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"; from: 0; to: 1; duration: Motion.ms(200); easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"; from: 1; to: 0; duration: Motion.ms(150); easing.type: Easing.InCubic
        }
    }
}
