import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Viewer

// The text settings in an anchored popover, on a private draft: Save (or reset) closes it
// with true and keeps the changes; closing it any other way puts the song back.
// `closeHandler(result)` closes the popover that holds it.
SongPreviewToolsPopover {
    id: surface

    property QtObject notifier
    property bool showsChordDiagrams: false
    property var closeHandler: null
    // The screen's draft, whose hooks store for the whole set list or into the song.
    property SongPreviewToolsDraft hooksFrom: null
    readonly property SongPreviewToolsDraft draft: privateDraft

    objectName: "text-settings-popover"
    title: Tr.t("preview.text_settings")

    SongPreviewToolsDraft {
        id: privateDraft
        notifier: surface.notifier
        cancelsWhenDestroyed: true
        hooksFrom: surface.hooksFrom
        onApplied: if (surface.closeHandler) surface.closeHandler(true)
    }
    Component.onCompleted: privateDraft.begin(showsChordDiagrams)

    child: TextSettingsPanelContent {
        form: privateDraft
        compactRows: true
        showResetAction: false
        offersApplyToSetlist: true
    }
    footer: Item {
        implicitHeight: 40
        TextPanelActionRow {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            label: Tr.t("preview.reset_style")
            handler: privateDraft.busy ? null : (() => privateDraft.reset())
        }
        AppButton {
            objectName: "text-settings-save"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            buttonHeight: 36
            fontSize: 14
            label: Tr.t("common.save")
            isLoading: privateDraft.busy
            handler: privateDraft.busy ? null : (() => privateDraft.applyText())
        }
    }
}
