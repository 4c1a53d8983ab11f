import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The yes/no question: true from the confirm button or Enter, false from the close button
// or Escape; a barrier tap gives no value.
PremiumDialog {
    id: confirmation

    property string message
    property string confirmLabel
    property var confirmColor: undefined
    property bool destructive: false

    maxWidth: 400
    primaryLabel: confirmLabel
    primaryColor: confirmColor
    isDestructive: destructive || (confirmColor !== undefined
                                     && Qt.colorEqual(confirmColor, "#FF5555"))
    primaryHandler: () => close(true)
    closeHandler: () => close(false)
    focus: true
    Keys.onReturnPressed: close(true)
    Keys.onEnterPressed: close(true)
    Keys.onEscapePressed: close(false)

    AppText {
        objectName: "confirmationMessage"
        width: parent.width
        text: confirmation.message
        wrapMode: Text.Wrap
        textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { size: 16, lineHeight: 1.5 })
        color: "#B0B0CC"
    }
}
