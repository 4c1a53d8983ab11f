import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The chord colour rows: a white swatch beside the hue bar, and the opacity slider with
// its percentage. `values` holds chordColorHue, chordColorIsWhite and chordOpacity.
Column {
    id: palette

    property var values: ({})
    property var hueHandler: null
    property var hueChangeEndHandler: null
    property var whiteHandler: null
    property var opacityHandler: null
    property var opacityChangeEndHandler: null

    readonly property color stateColor: ChordColorMetrics.stateColor(
        values.chordColorIsWhite === true, values.chordColorHue || 0,
        values.chordOpacity === undefined ? 1 : values.chordOpacity)

    spacing: 4

    PresentationControlRow {
        width: palette.width
        label: Tr.t("preview.chord_color")
        Item {
            implicitHeight: 34
            height: 34
            ChordWhiteSwatch {
                objectName: "chordWhiteSwatch"
                anchors.verticalCenter: parent.verticalCenter
                isSelected: palette.values.chordColorIsWhite === true
                tapHandler: palette.whiteHandler
            }
            ChordColorBar {
                objectName: "chordColorBar"
                x: 40
                width: Math.max(0, parent.width - 40)
                height: 34
                hue: palette.values.chordColorHue || 0
                isSelected: palette.values.chordColorIsWhite !== true
                changeHandler: palette.hueHandler
                changeEndHandler: palette.hueChangeEndHandler
            }
        }
    }
    PresentationControlRow {
        width: palette.width
        label: Tr.t("preview.chord_opacity")
        Item {
            implicitHeight: 28
            height: 28
            ChordOpacitySlider {
                objectName: "chordOpacitySlider"
                width: Math.max(0, parent.width - 52)
                height: 28
                opacityValue: palette.values.chordOpacity === undefined ? 1 : palette.values.chordOpacity
                color: palette.stateColor
                changeHandler: palette.opacityHandler
                changeEndHandler: palette.opacityChangeEndHandler
            }
            AppText {
                objectName: "chordOpacityLabel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 42
                horizontalAlignment: Text.AlignRight
                textStyle: AppTextStyles.with(PresentationStyles.presentationOptionTitleStyle,
                                              { weight: 800, color: AppTheme.textPrimary })
                text: ChordColorMetrics.opacityLabel(
                    palette.values.chordOpacity === undefined ? 1 : palette.values.chordOpacity)
            }
        }
    }
}
