import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// A song's reference link: shown through the host's preview, and added, changed or
// removed by a user who may edit the song. Only plain web addresses are taken.
Column {
    id: editor
    objectName: "songReferenceLinkEditor"

    property alias link: linkState.link
    property alias canEdit: linkState.canEdit
    property alias songId: linkState.songId
    property Component preview: null
    readonly property alias linkState: linkState

    spacing: 10

    SongReferenceLinkEditorState { id: linkState }

    // View mode; the two views cross-fade (at once under reduced motion).
    Column {
        width: parent.width
        spacing: 10
        visible: opacity > 0
        opacity: linkState.isEditing ? 0 : 1
        height: linkState.isEditing ? 0 : implicitHeight
        Behavior on opacity { NumberAnimation { duration: Motion.ms(220) } }
        Item {
            width: parent.width
            height: Math.max(44, sectionTitle.height)
            AppText {
                id: sectionTitle
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("preview.reference_section")
                textStyle: AppTextStyles.titleSmall
            }
            AppTextButton {
                objectName: "referenceLinkEditButton"
                visible: linkState.canEdit
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                minimumHeight: 44
                label: linkState.hasLink ? Tr.t("common.edit") : Tr.t("common.add")
                iconGlyph: linkState.hasLink ? 0xE3B4 : 0xE3D4
                handler: () => linkState.startEditing()
            }
        }
        Loader {
            width: parent.width
            active: editor.preview !== null
            visible: active
            sourceComponent: editor.preview
        }
        AppText {
            visible: editor.preview === null
            text: Tr.t("preview.reference_empty")
            color: AppTheme.textMuted
        }
    }

    // Edit mode.
    Column {
        width: parent.width
        spacing: 10
        visible: opacity > 0
        opacity: linkState.isEditing ? 1 : 0
        height: linkState.isEditing ? implicitHeight : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(220) } }
        AppTextField {
            objectName: "referenceLinkField"
            width: parent.width
            label: Tr.t("editor.audio_url")
            hintText: Tr.t("editor.link_hint")
            text: linkState.linkText
            readOnly: linkState.isSaving
            onEdited: value => linkState.linkText = value
            onSubmitted: linkState.save()
            Component.onCompleted: input.inputMethodHints = Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                                   | Qt.ImhNoAutoUppercase
        }
        AppText {
            objectName: "referenceLinkError"
            visible: linkState.errorText.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            color: "#FF5555"
            text: linkState.errorText
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            AppTextButton {
                label: Tr.t("common.cancel")
                minimumHeight: 44
                handler: !linkState.isSaving ? () => linkState.cancel() : null
            }
            AppButton {
                objectName: "referenceLinkSaveButton"
                width: implicitWidth
                label: Tr.t("common.save")
                isLoading: linkState.isSaving
                handler: !linkState.isSaving ? () => linkState.save() : null
            }
        }
    }
}
