import QtQuick
import Melodeck.Components
import Melodeck.Viewer

// A tool shown as a popover anchored to its toolbar button, as the content of a dialog
// route whose transparent barrier does not close it by itself: a tap on another tool's
// button closes it and then opens that tool (`switchTo`), a tap on the display button
// opens its menu and keeps the popover, any other tap closes it. `surface` is the tool's
// card, made with `surfaceProperties`, `maxHeight` and a `closeHandler(result)`.
//   AppDialogs.open(popoverComponent, { viewer, anchorItem, surface, ... },
//                   { barrierColor: "transparent", barrierDismissible: false })
Item {
    id: popover
    objectName: "songPreviewToolsPopover"

    property var route: null
    property var viewer: null
    property Item anchorItem: null
    property Item stackItem: null
    property Item toolbarItem: null
    property Item displayButton: null
    // { item, open } for each toolbar button a tap may switch to, in order.
    property var switchTargets: []
    property Component surface: null
    property var surfaceProperties: ({})
    property real popoverWidth: 380
    // The tool to open once this popover has gone.
    property var switchTo: null
    readonly property Item surfaceItem: box.card

    function rectOf(item) {
        return item && item.visible && item.width > 0
            ? item.mapToItem(popover, 0, 0, item.width, item.height) : Qt.rect(0, 0, 0, 0)
    }

    function finish(result) {
        if (route)
            route.finish(result)
    }

    function handleOutsideTap(x, y) {
        const index = viewer ? viewer.tools.switchTargetAt(switchTargets.map(t => rectOf(t.item)), x, y) : -1
        const target = index >= 0 ? switchTargets[index] : null
        if (target && target.item === displayButton && target.item !== anchorItem) {
            target.open()
            return
        }
        if (target && target.item !== anchorItem)
            switchTo = target.open
        finish(undefined)
    }

    readonly property var placement: width > 0 && height > 0
        ? PreviewToolsMetrics.popoverPlacement(rectOf(anchorItem), width, height, rectOf(stackItem),
                                               toolbarItem ? rectOf(toolbarItem).y : NaN, popoverWidth)
        : null

    anchors.fill: parent
    // The route gives the popover the keyboard focus; Escape closes it as a tap outside does.
    Keys.onEscapePressed: finish(undefined)

    MouseArea {
        objectName: "toolsPopoverOutsideTapLayer"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: mouse => popover.handleOutsideTap(mouse.x, mouse.y)
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: box
        property Item card: null
        readonly property bool upward: popover.placement ? popover.placement.opensUpward : false
        x: popover.placement ? popover.placement.left : 0
        y: !popover.placement ? 0
           : upward ? popover.height - popover.placement.bottom - height : popover.placement.top
        width: popover.popoverWidth
        height: card ? card.height : 0
        opacity: 0
        transform: Scale {
            id: grow
            origin.x: box.upward ? box.width / 2 : box.width
            origin.y: box.upward ? box.height : 0
        }
        ParallelAnimation {
            running: box.card !== null
            NumberAnimation { target: box; property: "opacity"; to: 1; duration: Motion.ms(140); easing.type: Easing.OutCubic }
            NumberAnimation { target: grow; properties: "xScale,yScale"; from: 0.985; to: 1; duration: Motion.ms(140); easing.type: Easing.OutCubic }
        }
        // A tap on the card stays on the card.
        MouseArea { anchors.fill: parent }
    }

    // The card comes once the route has its size.
    function createCard() {
        if (box.card || !surface || !placement)
            return
        const properties = Object.assign({}, surfaceProperties)
        properties.width = popoverWidth
        properties.maxHeight = placement.heightLimit
        properties.closeHandler = result => popover.finish(result)
        box.card = surface.createObject(box, properties)
    }
    onPlacementChanged: createCard()
    Component.onCompleted: createCard()
}
