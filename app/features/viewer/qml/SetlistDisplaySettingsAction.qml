import QtQuick
import Melodeck.Localization
import Melodeck.Components

// The switch that sends the text settings to every song of the set list when saved.
PresentationSwitchRow {
    property bool applyToSetlist: false
    property var applyToSetlistHandler: null
    property bool compactRows: false

    objectName: "apply-setlist-style"
    title: Tr.t("preview.apply_setlist_style")
    subtitle: Tr.t("preview.apply_setlist_style_scope")
    value: applyToSetlist
    compact: compactRows
    changeHandler: applyToSetlistHandler
}
