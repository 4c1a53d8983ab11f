import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The choice of the microphone input: the system default first, then every input found.
PremiumChecklistDialog {
    id: dialog
    objectName: "inputDeviceDialog"

    property string description

    maxWidth: 420
    intro: Component {
        AppText {
            width: parent ? parent.width : 0
            text: dialog.description
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
            color: "#B0B0CC"
        }
    }
}
