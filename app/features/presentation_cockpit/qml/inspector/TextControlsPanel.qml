import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.PresentationCockpit

// The text style of a song slide or of the selected countdown (its own style).
PresentationStyleSection {
    id: panel

    required property PresentationInspectorState inspector
    readonly property var style: inspector.style
    readonly property bool isCountdown: inspector.customKind === "countdown"

    objectName: "textControlsPanel"

    FontFamilyControl { inspector: panel.inspector }
    PresentationControlRow {
        label: Tr.t("presentation.font_size")
        PresentationSlider {
            objectName: "fontSizeSlider"
            presentationLook: true
            value: panel.style.fontScale || 1
            from: 0.45
            to: 1.7
            valueLabel: v => Math.round(v * 100) + "%"
            labelDoubleTapHandler: () => panel.inspector.setFontScale(1.0)
            changeHandler: v => panel.inspector.setFontScale(v)
        }
    }
    PresentationControlRow {
        objectName: "lineHeightRow"
        visible: !panel.isCountdown
        label: Tr.t("presentation.line_height")
        PresentationSlider {
            presentationLook: true
            value: panel.style.lineHeight || 1.18
            from: 1.05
            to: 2.9
            valueLabel: v => v.toFixed(2)
            labelDoubleTapHandler: () => panel.inspector.setLineHeight(1.18)
            changeHandler: v => panel.inspector.setLineHeight(v)
        }
    }
    PresentationControlRow {
        label: Tr.t("presentation.weight")
        PresentationSlider {
            objectName: "weightSlider"
            presentationLook: true
            value: panel.style.weightPosition || 0
            from: 0
            to: 4
            divisions: 4
            valueLabel: v => String([100, 300, 500, 700, 900][Math.round(v)])
            labelDoubleTapHandler: () => panel.inspector.setFontWeightPosition(3)
            changeHandler: v => panel.inspector.setFontWeightPosition(v)
        }
    }
    PresentationControlRow {
        objectName: "horizontalAlignmentRow"
        visible: panel.isCountdown
        label: Tr.t("presentation.horizontal_alignment")
        PresentationSlider {
            presentationLook: true
            value: panel.style.countdownHorizontalAlignment ?? 50
            from: 0
            to: 100
            divisions: 100
            valueLabel: v => String(Math.round(v))
            labelDoubleTapHandler: () => panel.inspector.setCountdownHorizontalAlignment(50)
            changeHandler: v => panel.inspector.setCountdownHorizontalAlignment(v)
        }
    }
    PresentationControlRow {
        objectName: "verticalAlignmentRow"
        visible: panel.isCountdown
        label: Tr.t("presentation.vertical_alignment")
        PresentationSlider {
            presentationLook: true
            value: panel.style.countdownVerticalAlignment ?? 50
            from: 0
            to: 100
            divisions: 100
            valueLabel: v => String(Math.round(v))
            labelDoubleTapHandler: () => panel.inspector.setCountdownVerticalAlignment(50)
            changeHandler: v => panel.inspector.setCountdownVerticalAlignment(v)
        }
    }
    PresentationSwitchRow {
        objectName: "uppercaseSwitch"
        visible: !panel.isCountdown
        title: Tr.t("presentation.uppercase_lyrics")
        subtitle: Tr.t("presentation.uppercase_lyrics_desc")
        value: !!panel.style.uppercaseLyrics
        changeHandler: on => panel.inspector.setUppercaseLyrics(on)
    }
    PresentationColorControl {
        objectName: "textColorControl"
        label: Tr.t("presentation.text_color")
        color: panel.style.textColor || "white"
        hue: panel.style.textColorHue || 0
        showSelection: true
        colorHandler: c => panel.inspector.setTextColor(c)
        hueHandler: h => panel.inspector.setTextColorHue(h)
    }
    PresentationControlRow {
        label: Tr.t("presentation.text_color_darken")
        PresentationSlider {
            presentationLook: true
            value: panel.style.textColorDimLevel || 0
            from: 0
            to: 100
            divisions: 100
            commitInterval: 120
            valueLabel: v => Math.round(v) + "%"
            labelDoubleTapHandler: () => panel.inspector.setTextColorDimLevel(0)
            changeHandler: v => panel.inspector.setTextColorDimLevel(v)
        }
    }
}
