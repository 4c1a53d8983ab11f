import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The sheet frame of menus on phone-sized windows: a panel at the bottom with rounded top
// corners, the title with a close button, and the caller's body (`body`, built with the
// sheet as `sheet` so that it can close it: sheet.close(value)).
FocusScope {
    id: sheet

    property var route: null
    property string title
    property Component body: null
    property var bodyProperties: ({})
    property real t: 0

    function close(result) {
        if (route)
            route.finish(result)
    }

    anchors.fill: parent
    focus: true
    Component.onCompleted: slide.start()

    NumberAnimation {
        id: slide
        target: sheet
        property: "t"
        from: 0
        to: 1
        duration: Motion.ms(250)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeOutCubic
    }

    Rectangle {
        id: panel
        width: Math.min(640, sheet.width)
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(column.implicitHeight + 36, sheet.height * 0.9)
        y: sheet.height - height * sheet.t
        color: "#27274A"
        radius: 24
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
        // Square bottom corners.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 24; color: parent.color }
        Flickable {
            anchors.fill: parent
            anchors.topMargin: 16
            anchors.bottomMargin: 20
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true
            Column {
                id: column
                x: 20
                width: panel.width - 40
                spacing: 16
                Row {
                    width: parent.width
                    spacing: 12
                    AppText {
                        width: parent.width - 52
                        text: sheet.title
                        wrapMode: Text.Wrap
                        textStyle: AppTextStyles.titleMedium
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppIconButton {
                        objectName: "sheetCloseButton"
                        size: 40
                        iconSize: 18
                        iconGlyph: Glyphs.close
                        handler: () => sheet.close(undefined)
                    }
                }
                Loader {
                    id: bodyLoader
                    width: parent.width
                    sourceComponent: sheet.body
                    property var sheet: sheet
                }
            }
        }
    }
}
