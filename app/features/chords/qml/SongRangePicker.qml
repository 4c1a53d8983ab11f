import QtQuick
import Melodeck.Chords
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// A song's tone range, edited one side at a time; Save closes with { low, high } and is
// disabled while the low tone is above the high one.
Item {
    id: picker

    property string lowText
    property string highText
    property string notationSystem: "standard"
    property var closeHandler: null
    readonly property alias model: model

    implicitWidth: 380
    implicitHeight: model.status === "ready" ? column.implicitHeight + 32 : status.implicitHeight

    SongRangePickerModel {
        id: model
        lowText: picker.lowText
        highText: picker.highText
        notationSystem: picker.notationSystem
    }

    PickerStatusView {
        id: status
        width: parent.width
        status: model.status
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        visible: model.status === "ready"

        AppSlidingSegmentedControl {
            id: sides
            objectName: "rangeSide"
            width: parent.width
            trackHeight: 44
            items: [{ label: Tr.t("editor.range_from") + " " + model.lowDisplay, value: false },
                    { label: Tr.t("editor.range_to") + " " + model.highDisplay, value: true }]
            selectedValue: model.editingHigh
            onChanged: value => model.editingHigh = value
            labelDelegate: Component {
                ChordText {
                    readonly property var option: parent
                    chord: option ? option.label : ""
                    fontSize: 13
                    color: option && option.value === model.editingHigh ? Accent.contrast : "#B0B0CC"
                }
            }
        }
        MusicChoiceGrid {
            objectName: "rangeNotes"
            width: parent.width
            labels: model.noteLabels
            selectedIndex: model.letterIndex
            handler: index => model.chooseLetter(index)
        }
        AccidentalChoice {
            objectName: "rangeAccidental"
            width: parent.width
            value: model.accidental
            handler: value => model.chooseAccidental(value)
        }
        MusicChoiceGrid {
            objectName: "rangeOctaves"
            width: parent.width
            labels: model.octaveLabels
            selectedIndex: model.octaveIndex
            handler: index => model.chooseOctave(index)
        }
        AppText {
            objectName: "rangeInvalid"
            visible: !model.valid
            width: parent.width
            text: Tr.t("editor.range_invalid")
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.error
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: save.implicitHeight
            AppGradientPillButton {
                id: save
                objectName: "pickerSave"
                anchors.right: parent.right
                label: Tr.t("common.save")
                fontSize: 14
                handler: model.valid ? () => { if (picker.closeHandler)
                                                  picker.closeHandler({ high: model.high, low: model.low }) }
                                     : null
            }
        }
    }
}
