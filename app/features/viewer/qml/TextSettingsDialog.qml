import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Viewer

// The text settings as a phone dialog on a private draft: changes show on the song behind
// it at once; Apply (or reset) keeps them, any other way out puts the song back as it was.
//   AppDialogs.showAppDialog(textSettingsDialog, { notifier, showsChordDiagrams },
//                            { barrierColor: "transparent", allowBackgroundScroll: true })
PremiumDialog {
    id: dialog

    property QtObject notifier
    property bool showsChordDiagrams: false
    // The screen's draft, whose hooks store for the whole set list or into the song.
    property SongPreviewToolsDraft hooksFrom: null
    readonly property SongPreviewToolsDraft draft: privateDraft

    objectName: "text-settings-dialog"
    title: Tr.t("preview.text_settings")
    maxWidth: 440
    padding: 28
    primaryLabel: Tr.t("common.apply")
    primaryHandler: privateDraft.busy ? null : (() => privateDraft.applyText())
    isPrimaryLoading: privateDraft.busy

    SongPreviewToolsDraft {
        id: privateDraft
        notifier: dialog.notifier
        cancelsWhenDestroyed: true
        hooksFrom: dialog.hooksFrom
        onApplied: dialog.close(true)
    }
    Component.onCompleted: privateDraft.begin(showsChordDiagrams)

    TextSettingsPanelContent {
        width: parent ? parent.width : 0
        form: privateDraft
        offersApplyToSetlist: true
    }
}
