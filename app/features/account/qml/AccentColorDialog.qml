import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// The custom accent: a pair of colours picked on a saturation–value square and a hue bar,
// with a live preview, a suggestion, a reset to the default accent and a swap of the stops.
// Only Save changes the app's accent; closing discards every edit.
PremiumDialog {
    id: dialog
    objectName: "accentColorDialog"

    readonly property alias form: form

    title: Tr.t("profile.theme")
    primaryLabel: Tr.t("common.save")
    primaryHandler: () => form.save()
    isPrimaryLoading: form.saving
    maxWidth: 470
    padding: 28

    AccentColorDialogState {
        id: form
        onSaved: dialog.close(undefined)
    }

    Column {
        width: parent.width

        AccentPreview {
            primary: form.primary
            secondary: form.secondary
            contrast: form.previewContrast
        }
        Item { width: 1; height: 14 }
        Row {
            width: parent.width
            spacing: 10
            AppSecondaryButton {
                objectName: "accentGenerateButton"
                width: (parent.width - 10) / 2
                label: Tr.t("presentation.generate")
                iconGlyph: 0xE422
                color: "#F0F0FF"
                backgroundColor: Qt.rgba(form.secondary.r, form.secondary.g, form.secondary.b, 0.12)
                borderColor: Qt.rgba(form.secondary.r, form.secondary.g, form.secondary.b, 0.42)
                handler: () => form.generateColors()
            }
            AppSecondaryButton {
                objectName: "accentResetButton"
                width: (parent.width - 10) / 2
                label: Tr.t("common.reset")
                iconGlyph: 0xE038
                handler: () => form.resetColors()
            }
        }
        Item { width: 1; height: 20 }
        Row {
            id: stops
            width: parent.width
            spacing: 10
            readonly property real stopWidth: (width - swap.width - 2 * spacing) / 2
            ColorStopButton {
                objectName: "colorStop1"
                width: stops.stopWidth
                stop: 1
                stopColor: form.primary
                numberColor: form.primaryNumberColor
                hex: form.primaryHex
                selectedStop: form.selectedStop === 0
                handler: () => form.selectedStop = 0
            }
            AppIconButton {
                id: swap
                objectName: "accentSwapButton"
                anchors.verticalCenter: parent.verticalCenter
                iconGlyph: 0xE0A0
                C.ToolTip.visible: hovered
                C.ToolTip.delay: 500
                C.ToolTip.text: Tr.t("profile.theme") + " 1 ↔ 2"
                Accessible.name: C.ToolTip.text
                handler: () => form.swapColors()
            }
            ColorStopButton {
                objectName: "colorStop2"
                width: stops.stopWidth
                stop: 2
                stopColor: form.secondary
                numberColor: form.secondaryNumberColor
                hex: form.secondaryHex
                selectedStop: form.selectedStop === 1
                handler: () => form.selectedStop = 1
            }
        }
        Item { width: 1; height: 18 }
        SaturationValuePicker { dialogState: form }
        Item { width: 1; height: 12 }
        HuePicker { dialogState: form }
    }
}
