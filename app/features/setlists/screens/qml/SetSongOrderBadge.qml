import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The start of a song row: its place in the set (01, 02, ...) or, in selection mode, the
// selection dot. The two swap with a short fade and scale.
Item {
    id: badge

    property string orderText
    property bool selectionMode: false
    property bool selected: false

    implicitWidth: 30
    implicitHeight: 24

    AppText {
        objectName: "setSongOrder"
        anchors.centerIn: parent
        text: badge.orderText
        textFormat: Text.PlainText
        opacity: badge.selectionMode ? 0 : 1
        scale: badge.selectionMode ? 0.92 : 1
        Behavior on opacity { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
        textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
        color: AppTheme.textSecondary
    }
    Rectangle {
        objectName: "setSongSelectionDot"
        anchors.centerIn: parent
        width: 20
        height: 20
        radius: 10
        opacity: badge.selectionMode ? 1 : 0
        scale: badge.selectionMode ? 1 : 0.92
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }
        color: badge.selected ? Accent.primary : "transparent"
        border.width: 1.5
        border.color: badge.selected ? Accent.primary : Qt.rgba(1, 1, 1, 0.32)
        Behavior on color { ColorAnimation { duration: Motion.ms(160) } }
        AppIcon {
            anchors.centerIn: parent
            visible: badge.selected
            glyph: Icons.check
            size: 12
            color: AppTheme.maxContrast([Accent.primary])
        }
    }
}
