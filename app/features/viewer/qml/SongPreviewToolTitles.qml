pragma Singleton
import QtQuick
import Melodeck.Localization

// The titles of the tools panels.
QtObject {
    // The diagrams and the live song pickers bring their own title and close button.
    function drawsOwnHeader(panel) {
        return panel === "diagrams" || panel === "addSong" || panel === "requestSong"
    }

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
