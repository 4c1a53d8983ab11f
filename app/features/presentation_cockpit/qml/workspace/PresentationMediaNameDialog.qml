import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.PresentationCockpit

// Renames a library item: closes with the trimmed name of 1 to 100 characters.
PremiumDialog {
    id: dialog

    property string currentName

    readonly property string candidate: field.text.trim()
    readonly property bool valid: candidate.length >= 1 && candidate.length <= 100

    objectName: "presentationMediaNameDialog"
    title: Tr.t("presentation.media_name")
    maxWidth: 440
    primaryLabel: Tr.t("common.save")
    isPrimaryEnabled: valid
    primaryHandler: () => submit()
    closeHandler: () => close(undefined)

    function submit() {
        if (valid)
            close(candidate)
    }

    AppTextField {
        id: field
        objectName: "presentationMediaNameField"
        width: parent.width
        text: dialog.currentName
        contentPadding: Qt.point(20, 20)
        input.onAccepted: dialog.submit()
        Component.onCompleted: input.forceActiveFocus()
    }
}
