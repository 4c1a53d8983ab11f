import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// The compact layout's bar: close, title, the details toggle and Save.
Rectangle {
    id: bar
    objectName: "compactEditorAppBar"

    required property CreateEditSongMobileScreenState editorState

    implicitHeight: 56
    color: AppTheme.pageBackground

    AppIconButton {
        id: close
        objectName: "editorCloseButton"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        plain: true
        iconGlyph: Glyphs.close
        handler: () => bar.editorState.closeEditor()
    }
    AppText {
        anchors.left: close.right
        anchors.leftMargin: 8
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        text: Tr.t(bar.editorState.isEditing ? "editor.edit_song" : "editor.new_song")
        textStyle: AppTextStyles.titleMedium
        elide: Text.ElideRight
    }
    AppIconButton {
        id: toggle
        objectName: "detailsToggle"
        anchors.right: save.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        plain: true
        iconGlyph: Glyphs.caretRight
        rotation: bar.editorState.metadataExpanded ? 90 : -90
        Behavior on rotation { NumberAnimation { duration: Motion.ms(180) } }
        Accessible.name: Tr.t("editor.details_toggle")
        handler: () => bar.editorState.metadataExpanded = !bar.editorState.metadataExpanded
    }
    AppIconButton {
        id: save
        objectName: "editorSaveButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        plain: true
        iconGlyph: Icons.check
        Accessible.name: Tr.t("common.save")
        handler: bar.editorState.hasChanges && !bar.editorState.isSaving
                 ? () => bar.editorState.save() : null
    }
}
