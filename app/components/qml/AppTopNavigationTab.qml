import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// One text tab with an underline that grows to 28 px when selected. The tab keeps the
// width of its wider (bold) label so that it does not move when selected.
T.AbstractButton {
    id: tab

    property string label
    property bool selected: false
    property color indicatorColor: Accent.secondary
    property real tabHeight: 40
    property real tabHorizontalPadding: 12
    property int animationDuration: 180

    readonly property var selectedStyle: AppTextStyles.with(AppTextStyles.labelMedium,
        { color: "#F0F0FF", weight: 900, letterSpacing: 0 })
    readonly property var unselectedStyle: AppTextStyles.with(AppTextStyles.labelMedium,
        { color: Qt.rgba(0.941, 0.941, 1, 0.5), weight: 700, letterSpacing: 0 })

    implicitHeight: tabHeight
    implicitWidth: column.implicitWidth + 2 * tabHorizontalPadding
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checked: selected
    checkable: false

    contentItem: Item {
        Column {
            id: column
            anchors.centerIn: parent
            spacing: 7
            Item {
                implicitWidth: Math.max(boldCopy.implicitWidth, regularCopy.implicitWidth)
                implicitHeight: Math.max(boldCopy.implicitHeight, regularCopy.implicitHeight)
                anchors.horizontalCenter: parent.horizontalCenter
                AppText { id: boldCopy; text: tab.label; textStyle: tab.selectedStyle; opacity: 0; Accessible.ignored: true }
                AppText { id: regularCopy; text: tab.label; textStyle: tab.unselectedStyle; opacity: 0; Accessible.ignored: true }
                AppText {
                    anchors.centerIn: parent
                    text: tab.label
                    textStyle: tab.selected ? tab.selectedStyle : tab.unselectedStyle
                    color: tab.selected ? "#F0F0FF" : Qt.rgba(0.941, 0.941, 1, 0.5)
                    Behavior on color { ColorAnimation { duration: Motion.ms(tab.animationDuration); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOutCubic } }
                }
            }
            Item {
                width: 28
                height: 3
                anchors.horizontalCenter: parent.horizontalCenter
                Rectangle {
                    anchors.centerIn: parent
                    height: 3
                    radius: 1.5
                    width: tab.selected ? 28 : 0
                    color: tab.indicatorColor
                    Behavior on width {
                        NumberAnimation { duration: Motion.ms(tab.animationDuration); easing.type: Easing.BezierSpline; easing.bezierCurve: Easings.easeInOutCubic }
                    }
                }
            }
        }
    }
}
