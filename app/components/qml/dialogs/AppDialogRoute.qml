import QtQuick
import Melodeck.Components
import QtQuick.Templates as T

// The modal route of one dialog over the whole window: a barrier in `barrierColor` and
// the dialog's content on top. `finish(result)` closes exactly this route: `decided` tells the
// value at once, `finished` once the route has gone (undefined for no value).
T.Popup {
    id: route

    property color barrierColor: Qt.rgba(0, 0, 0, 0.54)
    property bool barrierDismissible: true
    property Item content: null
    property var result: undefined
    property bool finishing: false
    // The route's name ("admin/dialog/choice"), by which a guard closes a console's routes.
    property string routeName
    readonly property Item slot: slotItem
    // A plain short fade by default; a dialog may ask for its own: a duration, eased
    // curves (out cubic in, in cubic out) and the content growing from `contentScaleFrom`
    // about `contentScaleOrigin`.
    property int enterDuration: 150
    property int exitDuration: 100
    property bool easedTransition: false
    property real contentScaleFrom: 1
    property int contentScaleOrigin: Item.Center

    signal decided(var result)
    signal finished(var result)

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

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    // While it fades out the route takes no input: a click meant for what shows beneath (the
    // tile the answer has just enabled) reaches it instead of the fading barrier.
    modal: !finishing
    enabled: !finishing
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    onClosed: {
        finished(result)
        destroy()
    }
    // Asked while another of the program's windows may cover this one.
    onAboutToShow: DialogWindow.bringForward(parent)
    onOpened: if (content) content.forceActiveFocus()

    background: Rectangle { color: route.barrierColor }
    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: route.dismiss()
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: mouse => {
                if (mouse.button === Qt.LeftButton)
                    route.dismiss()
            }
            onWheel: wheel => wheel.accepted = true
        }
        FocusScope {
            id: slotItem
            anchors.fill: parent
            focus: true
            transformOrigin: route.contentScaleOrigin
        }
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"; from: 0; to: 1; duration: Motion.ms(route.enterDuration)
            easing.type: route.easedTransition ? Easing.OutCubic : Easing.Linear
        }
        NumberAnimation {
            target: slotItem; property: "scale"; from: route.contentScaleFrom; to: 1
            duration: Motion.ms(route.enterDuration)
            easing.type: route.easedTransition ? Easing.OutCubic : Easing.Linear
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"; from: 1; to: 0; duration: Motion.ms(route.exitDuration)
            easing.type: route.easedTransition ? Easing.InCubic : Easing.Linear
        }
        NumberAnimation {
            target: slotItem; property: "scale"; from: 1; to: route.contentScaleFrom
            duration: Motion.ms(route.exitDuration)
            easing.type: route.easedTransition ? Easing.InCubic : Easing.Linear
        }
    }
}
