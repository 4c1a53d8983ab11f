import QtQuick
import QtQuick.Window
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Setlists
import Melodeck.Theme

// A follower's song request: the set-list song picker's search, filters and list, an
// optional reason and the position. The request dialog holds it as its content; embedded it
// is the viewer's request-song tools panel with its own title, close and send buttons.
// The picker searches the set list's library from its start, so it is made once the layer is
// known (the tools panel hands the layer over after loading this form).
Item {
    id: form
    objectName: "liveSongRequestForm"
    property var live
    property var viewer
    property bool embedded: true
    // The dialog's list height; embedded, the list takes what the panel leaves.
    property real listHeight: 320
    readonly property bool canSubmit: content.item ? content.item.picker.hasChanges : false
    // The chosen { songId, position, reason }; embedded forms send it themselves.
    signal submitted(var draft)

    implicitHeight: embedded ? 0 : (content.item ? content.item.implicitHeight : 0)

    function submit() {
        if (content.item && content.item.picker.hasChanges)
            content.item.picker.save()
    }

    function send(draft) {
        submitted(draft)
        if (!embedded || !live)
            return
        if (viewer)
            viewer.clearWideToolsPanel()
        live.requests.submit(draft)
    }

    Loader {
        id: content
        width: parent.width
        height: form.embedded ? parent.height : implicitHeight
        active: !!form.live
        sourceComponent: Column {
            readonly property alias picker: picker
            readonly property var context: form.live.setlistContext()
            spacing: 12

            AddSongsToSetlistDialogState {
                id: picker
                setlistId: context.setlistId !== undefined ? context.setlistId : null
                organizationId: context.organizationId !== undefined ? context.organizationId : null
                existingSongs: context.existingSongs || []
                liveMode: true
                liveAddAtPosition: true
                embedded: true
                songRequest: true
                onLivePicked: draft => form.send({ songId: draft.songId, position: draft.position,
                                                   reason: reason.text.trim() })
            }

            Row {
                visible: form.embedded
                width: parent.width
                AppText {
                    width: parent.width - 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t("sets.live_request_song")
                    textStyle: AppTextStyles.titleMedium
                    color: "white"
                    elide: Text.ElideRight
                }
                AppIconButton {
                    objectName: "liveSongRequestFormClose"
                    plain: true
                    size: 40
                    iconGlyph: Icons.clear
                    handler: () => { if (form.viewer) form.viewer.cancelWideToolsPanel() }
                }
            }
            Rectangle { visible: form.embedded; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.1) }
            SetlistSongPickerBody {
                id: pickerBody
                objectName: "liveSongRequestPicker"
                width: parent.width
                picker: picker
                panelFilters: true
                listHeight: form.embedded
                            ? Math.max(120, form.height - pickerBody.y - pickerBody.aboveListHeight
                                            - 2 * parent.spacing - 1 - details.height)
                            : form.listHeight
            }
            Rectangle { visible: form.embedded; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.1) }
            Column {
                id: details
                width: parent.width
                spacing: form.embedded ? 8 : 12
                AppText {
                    width: parent.width
                    text: Tr.t("sets.live_request_song_reason_title")
                    textStyle: AppTextStyles.titleSmall
                }
                AppText {
                    width: parent.width
                    text: Tr.t("sets.live_request_song_reason_desc")
                    textStyle: AppTextStyles.bodySmall
                    color: "#B0B0CC"
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                }
                AppTextField {
                    id: reason
                    objectName: "liveSongRequestReason"
                    width: parent.width
                    hintText: Tr.t("sets.live_request_song_reason_hint")
                }
                SetlistLivePositionRow { picker: picker; width: parent.width }
                AppButton {
                    objectName: "liveSongRequestFormSend"
                    visible: form.embedded
                    width: parent.width
                    label: Tr.t("sets.live_request_song_send")
                    handler: picker.hasChanges ? () => picker.save() : null
                }
                Item { visible: form.embedded; width: 1; height: 8 }
            }
        }
    }
}
