import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Platform
import Melodeck.Editor

// "Lyrics & chords" with the button that chooses where chord suggestions appear.
Item {
    id: header

    required property CreateEditSongMobileScreenState editorState
    property bool menuOpen: false

    implicitHeight: 40

    Holder { id: autocomplete; provider: "inlineChordAutocompleteProvider" }

    function showModeMenu() {
        if (menuOpen)
            return
        const current = header.editorState.inlineMode
        const options = [
            { value: true, glyph: 0xE2D8, label: Tr.t("editor.suggestions_inline") },
            { value: false, glyph: 0xE2D8, label: Tr.t("editor.suggestions_bottom") }
        ]
        menuOpen = true
        const shown = ResponsiveContext.isMobile(Window.width)
            ? AppMenus.showAppSelectionBottomSheet(current, options, Tr.t("editor.suggestion_display"))
            : AppMenus.showAppSelectionPopupMenu(modeButton, current,
                  [{ title: Tr.t("editor.suggestion_display"), options: options }],
                  { applyOnOptionPressed: true, anchorAlignment: "end" })
        shown.then(value => {
            header.menuOpen = false
            if (value !== undefined && value !== current && autocomplete.object)
                autocomplete.object.setInlineChordAutocomplete(value)
        }, () => { header.menuOpen = false })
    }

    SectionTitle {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        label: Tr.t("editor.lyrics_chords")
    }

    AppIconButton {
        id: modeButton
        objectName: "suggestionModeButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconGlyph: 0xE2D8
        active: header.menuOpen
        Accessible.name: Tr.t("editor.suggestion_display")
        handler: () => header.showModeMenu()
    }
}
