import QtQuick
import Melodeck.Viewer

// The text settings of the plain bottom panel: every change is shown and stored at once.
TextSettingsPanelContent {
    id: panel

    property QtObject notifier
    property bool showsChordDiagrams: false

    objectName: "inline-text-settings"
    form: inlineForm
    reportsChangeEnds: true

    InlineTextSettings {
        id: inlineForm
        notifier: panel.notifier
    }
    Component.onCompleted: inlineForm.chooseInitialTab(showsChordDiagrams)
}
