import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// The song's tags as chips, the input that adds one, and the service's suggestions.
Column {
    id: tags
    objectName: "tagsField"

    required property CreateEditSongMobileScreenState editorState

    spacing: 10

    TextFieldFormTitle { label: Tr.t("editor.tags") }

    Flow {
        width: parent.width
        spacing: 8
        visible: tags.editorState.tags.length > 0
        Repeater {
            model: tags.editorState.tags
            Rectangle {
                required property string modelData
                height: 32
                width: chipRow.implicitWidth + 20
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.06)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    AppText { text: modelData; anchors.verticalCenter: parent.verticalCenter }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: Icons.clear
                        size: 14
                        color: AppTheme.textSecondary
                        TapHandler { onTapped: tags.editorState.removeTag(modelData) }
                    }
                }
            }
        }
    }

    Row {
        width: parent.width
        spacing: 8
        AppTextField {
            id: tagInputField
            objectName: "tagInput"
            width: parent.width - addButton.width - 8
            hintText: Tr.t("editor.tags_hint")
            maximumLength: 50
            text: tags.editorState.tagInput
            onEdited: value => tags.editorState.tagInput = value
            onSubmitted: tags.editorState.submitTagInput()
            Component.onCompleted: tagInputField.input.activeFocusChanged.connect(
                () => tags.editorState.setTagInputFocused(tagInputField.input.activeFocus))
        }
        AppTextButton {
            id: addButton
            anchors.verticalCenter: parent.verticalCenter
            label: Tr.t("common.add")
            minimumHeight: 44
            handler: () => tags.editorState.submitTagInput()
        }
    }

    Connections {
        target: tags.editorState
        function onFocusTagInputRequested() { tagInputField.input.forceActiveFocus() }
    }

    Item {
        width: parent.width
        visible: tags.editorState.showsTagSuggestionArea
        height: visible ? Math.min(120, area.height) : 0
        clip: true
        Flickable {
            anchors.fill: parent
            contentHeight: area.height
            Item {
                id: area
                width: parent.width
                height: tags.editorState.tagSuggestionsLoading && tags.editorState.tagSuggestions.length === 0
                        ? 28 : tags.editorState.tagSuggestions.length > 0 ? chips.height : empty.height
                AppWaveformLoader {
                    visible: tags.editorState.tagSuggestionsLoading && tags.editorState.tagSuggestions.length === 0
                    size: 18
                }
                Flow {
                    id: chips
                    width: parent.width
                    spacing: 8
                    visible: tags.editorState.tagSuggestions.length > 0
                    Repeater {
                        model: tags.editorState.tagSuggestions
                        AppFilterChip {
                            required property string modelData
                            label: modelData
                            handler: () => tags.editorState.addTag(modelData)
                        }
                    }
                }
                AppText {
                    id: empty
                    visible: !tags.editorState.tagSuggestionsLoading && tags.editorState.tagSuggestions.length === 0
                    text: Tr.t("songs.no_tag_suggestions")
                    color: AppTheme.textMuted
                }
            }
        }
    }
}
