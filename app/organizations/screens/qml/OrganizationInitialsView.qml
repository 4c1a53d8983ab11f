import QtQuick
import Melodeck.Theme
import Melodeck.Organizations

// An organisation's initial centred on a faint disc, sized to the diameter.
Rectangle {
    property string name
    property real diameter: 52

    width: diameter
    height: diameter
    radius: diameter / 2
    color: Qt.rgba(1, 1, 1, 0.08)

    AppText {
        anchors.centerIn: parent
        text: OrganizationInitials.initial(parent.name)
        textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { size: parent.diameter * 0.34, weight: 700 })
        color: Qt.rgba(1, 1, 1, 0.92)
    }
}
