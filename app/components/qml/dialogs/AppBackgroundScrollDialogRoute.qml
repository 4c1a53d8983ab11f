import QtQuick
import Melodeck.Components
import QtQuick.Templates as T

// The route of a dialog that lets the page beneath keep scrolling: a barrier in
// `barrierColor` that takes no input, a layer over the whole window on which a left click
// closes the dialog (when `barrierDismissible`), other presses reach nothing and the wheel
// passes through, and the dialog's content on top. Not modal, so the overlay lets the
// wheel reach the page. Same interface as AppDialogRoute.
FocusScope {
    id: route

    property color barrierColor: Qt.rgba(0, 0, 0, 0.54)
    property bool barrierDismissible: true
    property Item content: null
    property var result: undefined
    property bool finishing: false
    // The route's name ("admin/dialog/choice"), by which a guard closes a console's routes.
    property string routeName
    readonly property Item slot: slotItem

    signal decided(var result)
    signal finished(var result)

    function open() {
        DialogWindow.bringForward(route)
        visible = true
        forceActiveFocus()
        if (content)
            content.forceActiveFocus()
        fadeIn.start()
    }
    // A barrier tap or Escape. A content whose `popGuard()` answers false keeps its route
    // (it asks first, as the viewer does before a take would be lost).
    function dismiss() {
        if (!barrierDismissible || (content && typeof content.popGuard === "function" && !content.popGuard()))
            return
        finish(undefined)
    }

    function finish(value) {
        if (finishing)
            return
        finishing = true
        result = value
        close()
        decided(value)
    }
    function close() {
        fadeIn.stop()
        fadeOut.start()
    }

    parent: T.Overlay.overlay
    anchors.fill: parent
    visible: false
    opacity: 0
    // Fading out, it leaves the input to what shows beneath.
    enabled: !finishing
    focus: true
    Keys.onEscapePressed: route.dismiss()

    Rectangle { anchors.fill: parent; color: route.barrierColor }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                route.dismiss()
        }
        onWheel: wheel => wheel.accepted = false
    }
    FocusScope {
        id: slotItem
        anchors.fill: parent
        focus: true
    }

    NumberAnimation { id: fadeIn; target: route; property: "opacity"; to: 1; duration: Motion.ms(150) }
    NumberAnimation {
        id: fadeOut
        target: route
        property: "opacity"
        to: 0
        duration: Motion.ms(100)
        onFinished: {
            route.finished(route.result)
            route.destroy()
        }
    }
}
