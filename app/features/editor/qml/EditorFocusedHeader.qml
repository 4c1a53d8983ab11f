import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// The header of the wide layouts: close, what is being edited, and Save.
EditorCard {
    id: header
    objectName: "focusedEditorHeader"

    required property CreateEditSongMobileScreenState editorState
    padding: 14

    Row {
        width: parent.width
        spacing: 12
        AppIconButton {
            objectName: "editorCloseButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGlyph: Glyphs.close
            handler: () => header.editorState.closeEditor()
        }
        Column {
            width: parent.width - 40 - save.width - 24
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: Tr.t(header.editorState.isEditing ? "editor.edit_song" : "editor.new_song")
                textStyle: AppTextStyles.titleMedium
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: header.editorState.title.trim().length > 0 ? header.editorState.title.trim()
                                                                 : Tr.t("editor.full_editor")
                color: AppTheme.textMuted
                elide: Text.ElideRight
            }
        }
        AppButton {
            id: save
            objectName: "editorSaveButton"
            anchors.verticalCenter: parent.verticalCenter
            width: implicitWidth
            label: Tr.t("common.save")
            iconGlyph: Icons.check
            buttonHeight: 44
            isLoading: header.editorState.isSaving
            handler: header.editorState.hasChanges && !header.editorState.isSaving
                     ? () => header.editorState.save() : null
        }
    }
}
