import QtQuick
import Melodeck.Components
import Melodeck.Theme

// The number of selected items in a pill: muted at none, accented from one on.
Rectangle {
    id: badge

    property int count: 0

    objectName: "selectionCount"
    width: countText.implicitWidth + 20
    height: countText.implicitHeight + 12
    radius: height / 2
    color: count < 1 ? Qt.rgba(1, 1, 1, 0.05) : Qt.rgba(0.424, 0.388, 1, 0.18)
    Behavior on color { ColorAnimation { duration: Motion.ms(180) } }

    AppText {
        id: countText
        anchors.centerIn: parent
        text: badge.count
        textStyle: AppTextStyles.with(AppTextStyles.metadata(badge.count < 1 ? "#8585A5" : "#F0F0FF"), { weight: 900 })
    }
}
