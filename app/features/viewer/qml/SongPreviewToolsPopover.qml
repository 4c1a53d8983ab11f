import QtQuick
import Melodeck.Components

// The card of a tool shown as an anchored popover: a floating panel in the tools surface
// colour holding the title, the tool's body and its footer, scrolling within `maxHeight`.
Item {
    id: popover

    property string title
    property real maxHeight: 600
    property Item child: null
    property Item footer: null

    implicitWidth: 380
    implicitHeight: Math.min(maxHeight, column.implicitHeight + 32)
    height: implicitHeight
    Behavior on height { NumberAnimation { duration: Motion.ms(180) } }

    onChildChanged: if (child) child.parent = childSlot
    onFooterChanged: if (footer) footer.parent = footerSlot

    AppFloatingPanelClip {
        anchors.fill: parent
        radius: 22
        color: "#27274A"
        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: column
                objectName: "popoverColumn"
                x: 18
                y: 16
                width: popover.width - 36
                spacing: 12
                SectionTitle {
                    width: parent.width
                    label: popover.title
                }
                Item {
                    id: childSlot
                    objectName: "popoverChildSlot"
                    width: parent.width
                    implicitHeight: popover.child ? popover.child.implicitHeight : 0
                    height: implicitHeight
                }
                Item {
                    id: footerSlot
                    width: parent.width
                    implicitHeight: popover.footer ? popover.footer.implicitHeight : 0
                    height: implicitHeight
                }
            }
        }
    }
    Binding { when: popover.child !== null; target: popover.child; property: "width"; value: childSlot.width }
    Binding { when: popover.footer !== null; target: popover.footer; property: "width"; value: footerSlot.width }
}
