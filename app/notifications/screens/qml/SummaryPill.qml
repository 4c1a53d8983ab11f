import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The phone's counter: the dot (or the unread marker), the label and the rolling figure,
// which starts from the figure last shown under `memoryKey`.
Rectangle {
    id: pill

    property string memoryKey
    property string label
    property int value: 0
    property color dotColor: "#6C63FF"
    property bool showUnreadMarker: false

    readonly property int displayValue: counter.displayValue

    implicitHeight: Math.max(8, labelText.implicitHeight, figure.implicitHeight) + 24
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.055)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.09)

    InboxSummaryCounter {
        id: counter
        kind: "pill"
        memoryKey: pill.memoryKey
        value: pill.value
    }

    UnreadDotMarker {
        id: marker
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: pill.showUnreadMarker
    }
    Rectangle {
        objectName: "summaryDot"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: !pill.showUnreadMarker
        width: 8
        height: 8
        radius: 4
        color: pill.dotColor
    }
    AppText {
        id: labelText
        x: 14 + 8 + 9
        width: figure.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        text: pill.label
        textStyle: AppTextStyles.metadata("#B0B0CC", true)
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    AnimatedNumbers {
        id: figure
        objectName: "summaryFigure"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        value: counter.displayValue
        textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 900, color: "#F0F0FF" })
        color: "#F0F0FF"
        useGrouping: false
        mode: 3
        curve: Easings.easeInOutCubic
        minDuration: 840
        durationPerStep: 8
        maxDuration: 1200
    }
}
