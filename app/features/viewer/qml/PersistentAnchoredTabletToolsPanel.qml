import QtQuick
import Melodeck.Components
import Melodeck.Viewer

// The tablet tools panel: a card hanging 8 px below its button at the right edge, or
// standing 8 px above the toolbar in the middle, sized by the screen stack.
//   placementTop / placementBottom: the screen state's placement (NaN when unset).
Item {
    id: tablet

    property bool shown: false
    property real placementTop: NaN
    property real placementBottom: NaN
    property real bottomInset: 0
    property Item child: null

    readonly property bool aboveToolbar: isNaN(placementTop) && !isNaN(placementBottom)
    readonly property real cardWidth: PreviewToolsMetrics.tabletPanelWidth(width)
    readonly property real heightLimit: PreviewToolsMetrics.tabletPanelHeightLimit(
        placementTop, placementBottom, height, bottomInset)

    onChildChanged: if (child) child.parent = slot

    AppFloatingPanelClip {
        id: card
        objectName: tablet.shown ? "persistent-anchored-tablet-tools"
                                 : "persistent-anchored-tablet-tools-empty"
        width: tablet.cardWidth
        height: Math.min(tablet.heightLimit, tablet.child ? tablet.child.implicitHeight : 0)
        x: tablet.aboveToolbar ? (tablet.width - width) / 2 : tablet.width - 12 - width
        y: tablet.aboveToolbar ? tablet.height - tablet.placementBottom - height
                               : PreviewToolsMetrics.tabletPanelTop(tablet.placementTop,
                                                                    tablet.placementBottom)
        radius: 22
        color: "#27274A"
        visible: opacity > 0
        opacity: tablet.shown ? 1 : 0
        scale: tablet.shown ? 1 : 0.985
        transformOrigin: tablet.aboveToolbar ? Item.Bottom : Item.TopRight
        Behavior on opacity {
            NumberAnimation {
                duration: Motion.ms(tablet.shown ? 220 : 170)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: tablet.shown ? Easings.easeOutCubic : Easings.easeInCubic
            }
        }
        Behavior on scale { NumberAnimation { duration: Motion.ms(220) } }
        Item { id: slot; anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.09)
        }
        Behavior on height {
            NumberAnimation {
                duration: Motion.ms(260)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Easings.easeInOutCubic
            }
        }
    }
    Binding { when: tablet.child !== null; target: tablet.child; property: "width"; value: card.width }
    Binding { when: tablet.child !== null; target: tablet.child; property: "maxHeight"; value: tablet.heightLimit }
}
