import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A header count: its icon in its colour, the value counting up and the label under it.
Rectangle {
    id: pill

    property int iconGlyph: 0
    property string label
    property int value: 0
    property color tint: "#4ADE80"

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 52
    radius: 14
    color: Qt.alpha(tint, 0.1)
    border.width: 1
    border.color: Qt.alpha(tint, 0.25)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        AppIcon { glyph: pill.iconGlyph; color: pill.tint; size: 20; anchors.verticalCenter: parent.verticalCenter }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            AnimatedNumbers {
                objectName: "pillValue"
                value: pill.value
                textStyle: AppTextStyles.titleMedium
                minDuration: 840
                durationPerStep: 8
                maxDuration: 1200
                useGrouping: false
            }
            AppText {
                textStyle: AppTextStyles.labelSmall
                color: AppTheme.textSecondary
                text: pill.label
            }
        }
    }
}
