import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The bottom-sheet form of a musical picker on narrow screens: rounded top corners, a
// close button that gives no value, then the content, scrolling inside the sheet's
// ordinary height (at most 9/16 of the screen).
FocusScope {
    id: sheet

    property var route: null
    property Component content: null
    property var contentProperties: ({})
    property real t: 0

    function close(value) {
        if (route)
            route.finish(value)
    }

    anchors.fill: parent
    focus: true
    property Item item: null

    // Built with its properties at once: pickers read their initial values when complete.
    Component.onCompleted: {
        if (content)
            item = content.createObject(holder, Object.assign({
                width: Qt.binding(() => holder.width), closeHandler: value => sheet.close(value) },
                                                              contentProperties))
        slide.start()
    }
    NumberAnimation { id: slide; target: sheet; property: "t"; from: 0; to: 1; duration: Motion.ms(220)
        easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic }

    Item {
        id: panel
        objectName: "musicPickerSheet"
        width: sheet.width
        height: Math.min(column.implicitHeight, sheet.height * 9 / 16)
        y: sheet.height - height * sheet.t
        clip: true
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -24
            radius: 24
            color: "#27274A"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            Column {
                id: column
                width: panel.width
                Item {
                    width: parent.width
                    height: 12 + 40
                    AppIconButton {
                        objectName: "musicPickerSheetClose"
                        x: parent.width - width - 16
                        y: 12
                        size: 40
                        iconSize: 18
                        iconGlyph: Icons.clear
                        handler: () => sheet.close(undefined)
                    }
                }
                Item {
                    id: holder
                    width: parent.width
                    height: sheet.item ? sheet.item.implicitHeight : 0
                }
            }
        }
    }
}
