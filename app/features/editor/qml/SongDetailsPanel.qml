import QtQuick
import QtQuick.Controls as C
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Chords
import Melodeck.Editor

// Every value of a song but its text: title, key, range, tempo and time signature, then
// author, alternative title, description, audio address, presentation note and tags.
Column {
    id: panel
    objectName: "songDetailsPanel"

    required property CreateEditSongMobileScreenState editorState
    // The pane beside the lyrics shows the title in its own fixed row.
    property bool showsTitle: true

    spacing: 12

    function showKeyPicker() {
        if (editorState.keyPickerOpen)
            return
        panel.forceActiveFocus()
        editorState.keyPickerOpen = true
        MusicPickers.showSongKeyPicker(keyTile, editorState.normalizedOriginalKey(),
                                       editorState.inputStyleId, editorState.inputProfileId)
            .then(key => {
                editorState.keyPickerOpen = false
                if (key !== undefined && key !== null)
                    editorState.applyPickedKey(key)
            }, () => { editorState.keyPickerOpen = false })
    }
    function showRangePicker() {
        if (editorState.rangePickerOpen)
            return
        panel.forceActiveFocus()
        editorState.rangePickerOpen = true
        MusicPickers.showSongRangePicker(rangeTile, editorState.toneRangeLow, editorState.toneRangeHigh,
                                         editorState.inputProfileId)
            .then(range => {
                editorState.rangePickerOpen = false
                if (range)
                    editorState.applyPickedRange(range.low, range.high)
            }, () => { editorState.rangePickerOpen = false })
    }

    SectionTitle { visible: panel.showsTitle; label: Tr.t("editor.song_details") }

    EditorCard {
        width: parent.width
        AppTextField {
            objectName: "titleField"
            width: parent.width
            label: Tr.t("editor.title")
            hintText: Tr.t("editor.title_hint")
            text: panel.editorState.title
            onEdited: value => panel.editorState.title = value
        }
        MetadataRow {
            label: Tr.t("editor.key")
            SelectorTile {
                id: keyTile
                width: parent.width
                objectName: "keyTile"
                value: panel.editorState.keyText.trim()
                open: panel.editorState.keyPickerOpen
                handler: () => panel.showKeyPicker()
            }
        }
        MetadataRow {
            label: Tr.t("preview.range")
            SelectorTile {
                id: rangeTile
                width: parent.width
                objectName: "rangeTile"
                value: [panel.editorState.toneRangeLow, panel.editorState.toneRangeHigh]
                       .filter(t => t.length > 0).join(" – ")
                open: panel.editorState.rangePickerOpen
                handler: () => panel.showRangePicker()
            }
        }
        MetadataRow {
            label: Tr.t("editor.tempo_bpm")
            AppTextField {
                objectName: "tempoField"
                width: parent.width
                hintText: Tr.t("editor.tempo_bpm_hint")
                text: panel.editorState.tempoBpm
                maximumLength: 3
                onEdited: value => panel.editorState.tempoBpm = value.replace(/[^0-9]/g, "")
                Component.onCompleted: input.inputMethodHints = Qt.ImhDigitsOnly
            }
        }
        MetadataRow {
            label: Tr.t("editor.time_signature")
            Item {
                width: parent.width
                height: 44
                Rectangle {
                    objectName: "customTimeSignature"
                    visible: panel.editorState.showsCustomTimeSignature
                    anchors.fill: parent
                    radius: 12
                    color: Qt.rgba(1, 1, 1, 0.04)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.1)
                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        AppText { text: Tr.t("editor.time_signature_custom"); color: AppTheme.textMuted; font.pixelSize: 10 }
                        AppText { text: panel.editorState.customTimeSignature; elide: Text.ElideRight; width: 90 }
                    }
                    AppTextButton {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: Tr.t("editor.time_signature_replace")
                        handler: () => panel.editorState.replaceCustomTimeSignature()
                    }
                }
                Row {
                    visible: !panel.editorState.showsCustomTimeSignature
                    anchors.right: parent.right
                    spacing: 6
                    opacity: panel.editorState.freeTime ? 0.3 : 1
                    enabled: !panel.editorState.freeTime
                    Behavior on opacity { NumberAnimation { duration: Motion.ms(160) } }
                    AppTextField {
                        objectName: "numeratorField"
                        width: 56
                        hintText: "4"
                        maximumLength: 2
                        text: panel.editorState.timeSignatureNumerator
                        Accessible.name: Tr.t("editor.time_signature_numerator")
                        onEdited: value => panel.editorState.timeSignatureNumerator = value.replace(/[^0-9]/g, "")
                    }
                    AppText { text: "/"; anchors.verticalCenter: parent.verticalCenter }
                    AppTextField {
                        objectName: "denominatorField"
                        width: 56
                        hintText: "4"
                        maximumLength: 2
                        text: panel.editorState.timeSignatureDenominator
                        Accessible.name: Tr.t("editor.time_signature_denominator")
                        onEdited: value => panel.editorState.timeSignatureDenominator = value.replace(/[^0-9]/g, "")
                    }
                }
            }
        }
        C.CheckBox {
            id: freeTimeToggle
            objectName: "freeTimeToggle"
            anchors.right: parent.right
            // The bare control draws a white square on the dark card; the app's tick instead.
            indicator: DialogSelectionCheckbox {
                x: freeTimeToggle.leftPadding
                y: (freeTimeToggle.height - height) / 2
                selected: freeTimeToggle.checked
            }
            text: Tr.t("editor.free_time")
            checked: panel.editorState.freeTime
            onToggled: panel.editorState.setFreeTimeSignature(checked)
            palette.windowText: AppTheme.textSecondary
        }
    }

    SectionTitle { label: Tr.t("editor.other_metadata") }

    EditorCard {
        width: parent.width
        AppTextField {
            width: parent.width
            label: Tr.t("editor.author")
            hintText: Tr.t("editor.author_hint")
            text: panel.editorState.author
            onEdited: value => panel.editorState.author = value
        }
        AppTextField {
            width: parent.width
            label: Tr.t("editor.alternative_title")
            hintText: Tr.t("editor.alternative_title_hint")
            text: panel.editorState.alternativeTitle
            onEdited: value => panel.editorState.alternativeTitle = value
        }
        MultiLineField {
            width: parent.width
            label: Tr.t("editor.description")
            hintText: Tr.t("editor.description_hint")
            text: panel.editorState.description
            minLines: 3
            maxLines: 6
            onEdited: value => panel.editorState.description = value
        }
        AppTextField {
            width: parent.width
            label: Tr.t("editor.audio_url")
            hintText: Tr.t("editor.audio_url_hint")
            text: panel.editorState.audioUrl
            onEdited: value => panel.editorState.audioUrl = value
            Component.onCompleted: input.inputMethodHints = Qt.ImhUrlCharactersOnly
        }
        MultiLineField {
            width: parent.width
            label: Tr.t("editor.presentation_note")
            hintText: Tr.t("editor.presentation_note_hint")
            text: panel.editorState.note
            maximumLength: 200
            onEdited: value => panel.editorState.note = value
        }
        TagsField {
            width: parent.width
            editorState: panel.editorState
        }
    }

    component MetadataRow: Row {
        property string label
        default property alias control: slot.data
        width: parent ? parent.width : 0
        spacing: 10
        AppText {
            width: 92
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            color: AppTheme.textSecondary
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width - 102
            height: slot.childrenRect.height
            Item {
                id: slot
                anchors.right: parent.right
                width: parent.width * 0.8
                height: childrenRect.height
            }
        }
    }
}
