import QtQuick
import Melodeck.Viewer

// The transposition of the plain bottom panel: no draft, every choice goes straight to
// `commitHandler(preferFlats, steps, key)` (the screen's commit of a transposition).
TransposePanelContent {
    id: inlinePanel

    property QtObject notifier
    property var commitHandler: null

    objectName: "inline-transpose-panel"
    values: source.shown
    changeHandler: (steps, flats, key) => {
        if (inlinePanel.commitHandler)
            inlinePanel.commitHandler(flats, steps, key)
    }

    InlineTextSettings {
        id: source
        notifier: inlinePanel.notifier
    }
}
