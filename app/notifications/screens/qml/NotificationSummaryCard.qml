import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The wide screen's counter card: the tinted glyph, the label and the rolling figure, which
// starts from the figure last shown under `memoryKey`. At least 142 px wide, wider for a
// label that would not fit.
Rectangle {
    id: card

    property string memoryKey
    property int iconGlyph: 0
    property string label
    property int value: 0
    property color tint: "#FF5555"

    readonly property int displayValue: counter.displayValue

    implicitWidth: Math.max(142, Math.ceil(12 + 34 + 10 + label.implicitWidth + 12))
    implicitHeight: Math.max(34, labels.implicitHeight) + 20
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.055)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.09)

    InboxSummaryCounter {
        id: counter
        kind: "card"
        memoryKey: card.memoryKey
        value: card.value
    }

    Rectangle {
        id: square
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        radius: 10
        color: AppTheme.withOpacity(card.tint, 0.16)
        AppIcon {
            anchors.centerIn: parent
            glyph: card.iconGlyph
            size: 20
            color: card.tint
        }
    }
    Column {
        id: labels
        x: square.x + square.width + 10
        width: card.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AppText {
            id: label
            objectName: "summaryLabel"
            width: parent.width
            text: card.label
            textStyle: AppTextStyles.labelSmall
            color: "#B0B0CC"
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        AnimatedNumbers {
            objectName: "summaryFigure"
            value: counter.displayValue
            textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 900, color: "#F0F0FF" })
            color: "#F0F0FF"
            useGrouping: false
            mode: 3
            curve: Easings.easeInOutCubic
        }
    }
}
