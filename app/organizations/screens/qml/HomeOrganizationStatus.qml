import QtQuick
import Melodeck.Theme
import Melodeck.Organizations

// The role chip of an organisation card.
Row {
    property int icon: 0
    property string text
    property color color: "#B0B0CC"

    spacing: 4
    AppIcon { glyph: parent.icon; size: 12; color: parent.color; anchors.verticalCenter: parent.verticalCenter }
    AppText {
        text: parent.text
        textStyle: AppTextStyles.labelSmall
        color: parent.color
        anchors.verticalCenter: parent.verticalCenter
    }
}
