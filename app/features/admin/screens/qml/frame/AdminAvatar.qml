import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// A round server image of `size`; without one, the name's first character on an accent tint.
Item {
    id: avatar

    property string name
    property string imageUrl
    property real size: 40

    width: size
    height: size

    ApiCircularImage {
        anchors.fill: parent
        size: avatar.size
        url: avatar.imageUrl
        placeholder: Component {
            Rectangle {
                radius: width / 2
                color: AppTheme.withOpacity(AppTheme.primary, 0.15)
                AppText {
                    anchors.centerIn: parent
                    text: AdminFormat.initial(avatar.name)
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.titleSmall
                }
            }
        }
    }
}
