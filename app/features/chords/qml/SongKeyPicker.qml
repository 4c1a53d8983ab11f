import QtQuick
import Melodeck.Chords
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// A song's key from note, accidental and major or minor; Save closes with the key in
// storage notation (C, Eb, F#m).
Item {
    id: picker

    property string initialKey
    property string notationStyle: "shorthand"
    property string notationSystem: "standard"
    property var closeHandler: null
    readonly property alias model: model

    implicitWidth: 380
    implicitHeight: model.status === "ready" ? column.implicitHeight + 32 : status.implicitHeight

    SongKeyPickerModel {
        id: model
        initialKey: picker.initialKey
        notationStyle: picker.notationStyle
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

        MusicChoiceGrid {
            objectName: "keyNotes"
            width: parent.width
            labels: model.noteLabels
            selectedIndex: model.letterIndex
            handler: index => model.chooseLetter(index)
        }
        Row {
            width: parent.width
            spacing: 10
            AccidentalChoice {
                objectName: "keyAccidental"
                width: (parent.width - 10) / 2
                value: model.accidental
                handler: value => model.chooseAccidental(value)
            }
            AppSlidingSegmentedControl {
                objectName: "keyMode"
                width: (parent.width - 10) / 2
                trackHeight: 44
                fontSize: 13
                items: [{ label: Tr.t("editor.major"), value: false },
                        { label: Tr.t("editor.minor"), value: true }]
                selectedValue: model.minor
                onChanged: value => model.chooseMinor(value)
            }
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
                handler: () => { if (picker.closeHandler) picker.closeHandler(model.key) }
            }
        }
    }
}
