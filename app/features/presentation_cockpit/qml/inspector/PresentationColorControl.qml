import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The neutral swatch beside the hue bar. The swatch is marked while the colour is neutral,
// the bar's thumb while it is not (and neither without `showSelection`); the swatch reports
// `neutralColor`, the bar a hue 0..359.999 for every press and move.
PresentationControlRow {
    id: row

    property color color: "white"
    property real hue: 0
    property color neutralColor: "white"
    property bool showSelection: true
    property var colorHandler: null
    property var hueHandler: null

    readonly property bool neutral: StyleControlMath.isNeutral(color)

    Item {
        implicitHeight: 34
        Rectangle {
            id: swatch
            objectName: "neutralSwatch"
            readonly property bool selected: row.showSelection && row.neutral
            width: 28
            height: 28
            radius: 14
            anchors.verticalCenter: parent.verticalCenter
            color: row.neutralColor
            border.width: selected ? 2.4 : 1
            border.color: selected ? "white" : Qt.rgba(1, 1, 1, 0.24)
            Behavior on border.width { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
            AppIcon {
                anchors.centerIn: parent
                visible: swatch.selected
                glyph: InspectorGlyphs.check
                size: 15
                color: StyleControlMath.swatchCheckIsBlack(row.neutralColor) ? "black" : "white"
            }
            TapHandler {
                onTapped: if (row.colorHandler) row.colorHandler(row.neutralColor)
            }
        }
        Item {
            id: bar
            objectName: "hueBar"
            anchors.left: swatch.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 14
            height: 34
            anchors.verticalCenter: parent.verticalCenter
            readonly property bool active: row.showSelection && !row.neutral
            readonly property color thumbColor: StyleControlMath.hueColor(row.hue)

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 2
                radius: 1
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: StyleControlMath.hueColor(0) }
                    GradientStop { position: 1 / 6; color: StyleControlMath.hueColor(60) }
                    GradientStop { position: 2 / 6; color: StyleControlMath.hueColor(120) }
                    GradientStop { position: 3 / 6; color: StyleControlMath.hueColor(180) }
                    GradientStop { position: 4 / 6; color: StyleControlMath.hueColor(240) }
                    GradientStop { position: 5 / 6; color: StyleControlMath.hueColor(300) }
                    GradientStop { position: 1; color: StyleControlMath.hueColor(359.999) }
                }
            }
            Rectangle {
                objectName: "hueThumb"
                readonly property bool marked: bar.active
                width: 28
                height: 28
                radius: 14
                x: StyleControlMath.thumbX(row.hue, bar.width) - width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: bar.thumbColor
                border.width: 2.4
                border.color: "white"
                AppIcon {
                    anchors.centerIn: parent
                    visible: bar.active
                    glyph: InspectorGlyphs.check
                    size: 15
                    color: StyleControlMath.thumbCheckIsBlack(bar.thumbColor) ? "black" : "white"
                }
            }
            MouseArea {
                anchors.fill: parent
                anchors.topMargin: -4
                anchors.bottomMargin: -4
                preventStealing: true
                function report(x) { if (row.hueHandler) row.hueHandler(StyleControlMath.hueAt(x, bar.width)) }
                onPressed: mouse => report(mouse.x)
                onPositionChanged: mouse => { if (pressed) report(mouse.x) }
            }
        }
    }
}
