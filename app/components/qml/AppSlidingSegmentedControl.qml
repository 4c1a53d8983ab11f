import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A pill track of equal segments with an accent thumb that slides to the selected one.
// `items` is a list of { label, value }; `changed(value)` fires on every tap.
Item {
    id: control

    property var items: []
    property var selectedValue
    property real trackHeight: 42
    property real fontSize: 0
    property Component labelDelegate: null
    signal changed(var value)

    readonly property int selectedIndex: ControlMetrics.segmentedIndex(
        items.map(item => item.value), selectedValue)
    readonly property real segmentWidth: ControlMetrics.segmentWidth(width, items.length)

    implicitWidth: 300
    implicitHeight: trackHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.055)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    Rectangle {
        id: thumb
        x: 4 + control.selectedIndex * control.segmentWidth
        y: 4
        width: control.segmentWidth
        height: control.height - 8
        radius: height / 2
        visible: control.items.length > 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Accent.primary }
            GradientStop { position: 1; color: Accent.secondary }
        }
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
        Behavior on x { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeOutCubic } }
    }

    Row {
        x: 4
        y: 4
        Repeater {
            model: control.items
            T.AbstractButton {
                id: segment
                readonly property bool isSelected: index === control.selectedIndex
                width: control.segmentWidth
                height: control.height - 8
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.checked: isSelected
                onClicked: control.changed(modelData.value)
                contentItem: Item {
                    AppText {
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, segment.width - 8)
                        visible: control.labelDelegate === null
                        text: modelData.label
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, control.fontSize > 0
                            ? { size: control.fontSize, weight: 900, letterSpacing: 0 }
                            : { weight: 900, letterSpacing: 0 })
                        color: segment.isSelected ? Accent.contrast : "#B0B0CC"
                        Behavior on color { ColorAnimation { duration: Motion.ms(180) } }
                    }
                    Loader {
                        anchors.centerIn: parent
                        sourceComponent: control.labelDelegate
                        property var value: modelData.value
                        property string label: modelData.label
                    }
                }
            }
        }
    }
}
