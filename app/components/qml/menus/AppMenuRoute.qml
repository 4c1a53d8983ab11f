import QtQuick
import QtQuick.Templates as T
import Melodeck.Components
import Melodeck.Theme

// The floating route of an anchored menu: a transparent layer over the window that takes
// every tap outside the panel, and the panel placed by `computeLayout(overlayWidth,
// overlayHeight, anchorRect)` → { x, y, bottom, above, width, height, maxHeight }, computed
// anew when the window changes size. A tap on or near a switch target's anchor closes
// this menu and opens that one after the frame.
T.Popup {
    id: route

    property Item anchorItem: null
    property rect openedAnchorRect
    property var computeLayout: null
    property var switchTargets: []
    property bool clipBottomShadow: false
    property int openDuration: 170
    property int closeDuration: 120
    property Item panel: null
    readonly property Item panelSlot: slotItem
    property var result: undefined
    property bool finishing: false
    // The route's name ("admin/dialog/choice"), by which a guard closes a console's routes.
    property string routeName
    property real t: 0

    signal finished(var result)

    function finish(value) {
        if (finishing)
            return
        finishing = true
        result = value
        close()
    }

    function createPanel(file, properties) {
        return Qt.createComponent(file).createObject(slotItem, properties)
    }

    // The items' labels in their boldest style, measured one after the other.
    TextMetrics {
        id: labelMetrics
        font: AppTextStyles.with(AppTextStyles.labelLarge, { size: 13, weight: 700, letterSpacing: 0 }).font
    }

    // 244 px, or wider (340 px at most) where a language's label needs the room beside its
    // icon and margins, so that no label ends in an ellipsis English does not have.
    function actionMenuWidth(items, cardForm) {
        let widest = 0
        for (const item of items) {
            labelMetrics.text = item.label || ""
            widest = Math.max(widest, labelMetrics.advanceWidth)
        }
        return Math.min(340, Math.max(244, Math.ceil(widest) + (cardForm ? 96 : 64)))
    }

    // An action menu of `items` (see AppMenus.openActionPopupMenu for the options).
    function showActions(items, opts) {
        const menuWidth = opts.width !== undefined ? opts.width
                                                   : actionMenuWidth(items, !!opts.cardSectionTitle)
        const above = opts.placement === "above"
        switchTargets = opts.switchTargets || []
        clipBottomShadow = !!opts.clipBottomShadow
        const standard = !above && switchTargets.length === 0 && !opts.panelContent
        const cardTitle = opts.cardSectionTitle || ""
        const estimate = PopupMenuMetrics.estimateActionMenuHeight(items, cardTitle !== "")
        computeLayout = (w, h, rect) => {
            const left = PopupMenuMetrics.actionMenuLeft(rect, w, menuWidth, !!opts.centerOnAnchor)
            if (standard)
                return { x: left, y: PopupMenuMetrics.actionMenuStandardTop(rect, h, estimate),
                         above: false, width: menuWidth, maxHeight: Math.max(0, h - 16) }
            const placement = PopupMenuMetrics.actionMenuPanelPlacement(rect, h, above)
            return { x: left, y: placement.belowTop, bottom: placement.aboveBottom, above: above,
                     width: menuWidth, maxHeight: placement.maxHeight }
        }
        openedAnchorRect = anchorRectNow()
        panel = opts.panelContent
            ? opts.panelContent.createObject(slotItem, { width: menuWidth })
            : createPanel("AppActionPopupMenuPanel.qml", {
                  items: items, feedbackColor: opts.feedbackColor || "#6C63FF",
                  cardSectionTitle: cardTitle, selectHandler: value => route.finish(value)
              })
        if ("route" in panel)
            panel.route = route
        const anchor = anchorItem
        OpenMenuAnchor.open(anchor)
        finished.connect(() => OpenMenuAnchor.clearIfOpen(anchor))
        open()
    }

    // A selection menu (see AppMenus.openSelectionPopupMenu for the options).
    function showSelection(selection, sections, opts) {
        const menuWidth = opts.width !== undefined ? opts.width : 280
        const horizontal = opts.sectionLayout === "horizontal"
        const columns = opts.maxSectionColumns !== undefined ? opts.maxSectionColumns : sections.length
        const applyAtOnce = !!opts.applyOnOptionPressed
        let wanted = PopupMenuMetrics.selectionNaturalHeight(sections, horizontal, columns, !applyAtOnce)
        if (opts.leading)
            wanted += (opts.leadingHeight || 0) + 14
        const alignment = opts.anchorAlignment || "end"
        computeLayout = (w, h, rect) => {
            const layout = PopupMenuMetrics.selectionLayout(alignment, rect, Qt.size(w, h), wanted, menuWidth)
            return { x: layout.left, y: layout.top, above: false, width: menuWidth,
                     height: layout.height, maxHeight: layout.height }
        }
        openedAnchorRect = anchorRectNow()
        const props = {
            selected: selection, sections: sections, applyOnOptionPressed: applyAtOnce,
            horizontal: horizontal, columns: columns, hasReset: opts.resetValue !== undefined,
            resetValue: opts.resetValue, leading: opts.leading || null,
            closeHandler: value => route.finish(value)
        }
        if (opts.isSelected)
            props.isSelectedTest = opts.isSelected
        panel = createPanel("AppSelectionPopupMenuEntry.qml", props)
        panel.fixedHeight = Qt.binding(() => route.layout.height)
        open()
    }

    function anchorRectNow() {
        if (anchorItem && anchorItem.visible && parent)
            return anchorItem.mapToItem(parent, 0, 0, anchorItem.width, anchorItem.height)
        return openedAnchorRect
    }

    function handleOutsideTap(x, y) {
        const rects = switchTargets.map(target => {
            const a = target.anchor
            return a && a.visible && a.width > 0 ? a.mapToItem(route.parent, 0, 0, a.width, a.height) : null
        })
        const index = PopupMenuMetrics.switchTargetAt(Qt.point(x, y), rects)
        finish(undefined)
        if (index >= 0)
            switchTimer.target = switchTargets[index]
    }

    readonly property var layout: computeLayout && width > 0
                                  ? computeLayout(width, height, anchorRectNow())
                                  : ({ x: 0, y: 0, above: false, width: 0, maxHeight: 0 })

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    onAboutToHide: finishing = true
    onClosed: {
        finished(result)
        if (switchTimer.target)
            switchTimer.start()
        else
            destroy()
    }

    // The switched-to menu opens once this one has gone, on a settled window.
    property Timer switchTimer: Timer {
        property var target: null
        interval: 0
        onTriggered: {
            target.open()
            route.destroy()
        }
    }

    background: Item {}
    contentItem: Item {
        MouseArea {
            objectName: "menuOutsideTapLayer"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: mouse => route.handleOutsideTap(mouse.x, mouse.y)
        }
        Item {
            id: box
            x: route.layout.x
            y: route.layout.above ? route.height - route.layout.bottom - height : route.layout.y
            width: route.layout.width
            height: route.layout.height !== undefined ? route.layout.height
                    : Math.min(slotItem.childrenRect.height, route.layout.maxHeight)
            opacity: route.t
            transform: Scale {
                origin.x: box.width / 2
                origin.y: route.layout.above ? box.height : 0
                xScale: 0.96 + 0.04 * route.t
                yScale: 0.96 + 0.04 * route.t
            }
            AppFloatingPanelClip {
                anchors.fill: parent
                radius: 24
                color: "#27274A"
                clipBottomShadow: route.clipBottomShadow
                MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
                Flickable {
                    anchors.fill: parent
                    contentHeight: slotItem.childrenRect.height
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    clip: true
                    Item {
                        id: slotItem
                        width: box.width
                        height: childrenRect.height
                    }
                }
            }
        }
    }
    enter: Transition {
        NumberAnimation { target: route; property: "t"; from: 0; to: 1; duration: Motion.ms(route.openDuration)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }
    }
    exit: Transition {
        NumberAnimation { target: route; property: "t"; from: 1; to: 0; duration: Motion.ms(route.closeDuration)
            easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInCubic }
    }
}
