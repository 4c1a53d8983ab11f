import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer

// The live toolbar's own button beside the text settings and the key: the set's song list.
SongPreviewToolButton {
    id: button
    objectName: "preview-song-list-button"
    property var live
    property var viewer
    label: Tr.t("preview.tools_song_list")
    iconGlyph: LiveControlsStyle.songList
    active: live ? live.isLiveSongsToolsOpen : false
    handler: viewer && viewer.contextCount > 0 && live ? () => live.navigation.show() : null
}
