import QtQuick
import Melodeck.Components
import Melodeck.Localization

// The song display button: text, guitar or piano view.
AppIconButton {
    id: button
    property var viewer
    objectName: "songDisplayButton"
    size: 40
    iconGlyph: viewer && viewer.showsChordDiagrams
               ? (viewer.diagramInstrument === "piano" ? ViewerGlyphs.piano : ViewerGlyphs.guitar)
               : ViewerGlyphs.textView
    Accessible.role: Accessible.Button
    Accessible.name: Tr.t("chord_diagrams.view_menu")
    handler: () => SongPreviewMenus.showActions(button, viewer.menus, viewer.menus.songDisplayMenuItems(),
                                                { width: 258, cardSectionTitle: Tr.t("chord_diagrams.view_menu") })
}
