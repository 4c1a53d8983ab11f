pragma Singleton
import QtQuick
import Melodeck.Localization

// The titles of the tools panels.
QtObject {
    function title(panel) {
        switch (panel) {
        case "text": return Tr.t("preview.tools_settings")
        case "transpose": return Tr.t("preview.tools_key")
        case "recordings": return Tr.t("preview.audio")
        case "diagrams": return Tr.t("chord_diagrams.title")
        case "liveSongs": return Tr.t("sets.live_song_list")
        default: return ""
        }
    }
}
