import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The recorder's choice of input: one option per listed device; a tap closes with its id.
PremiumChecklistDialog {
    id: dialog
    objectName: "microphoneInputDialog"
    property string description
    maxWidth: 420
    intro: Component {
        AppText {
            width: parent ? parent.width : 0
            wrapMode: Text.Wrap
            text: dialog.description
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
        }
    }
}
