import QtQuick
import Melodeck.Localization
import Melodeck.Components

// The question before the output closes: true closes it.
ConfirmationDialog {
    title: Tr.t("presentation.close_output_title")
    message: Tr.t("presentation.close_output_confirm")
    confirmLabel: Tr.t("presentation.close_output")
    destructive: true
}
