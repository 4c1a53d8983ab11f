import QtQuick
import QtQuick.Window
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// "Go to": the places beside the song list (the import history, when the import area gives
// one, and the recently deleted songs), as a sheet on phones and an anchored menu elsewhere.
Item {
    id: overflow

    property var importHistoryHandler: null
    property var recentlyDeletedHandler: null

    readonly property bool mobile: ResponsiveContext.isMobile(Window.width)

    implicitWidth: mobile ? icon.width : labelled.implicitWidth
    implicitHeight: mobile ? icon.height : labelled.implicitHeight

    function open() {
        const items = []
        if (overflow.importHistoryHandler)
            items.push({ value: "importHistory", label: Tr.t("song_import.history_title"), icon: 0xE1A0 })
        items.push({ value: "recentlyDeleted", label: Tr.t("recently_deleted.title"), icon: Glyphs.reset })
        const shown = overflow.mobile
            ? AppMenus.showAppActionBottomSheet(items, Tr.t("common.go_to"))
            : AppMenus.showAppActionPopupMenu(overflow.mobile ? icon : labelled, items)
        shown.then(value => {
            if (value === "importHistory" && overflow.importHistoryHandler)
                overflow.importHistoryHandler()
            else if (value === "recentlyDeleted" && overflow.recentlyDeletedHandler)
                overflow.recentlyDeletedHandler()
        })
    }

    AppIconButton {
        id: icon
        objectName: "songLibraryOverflowIcon"
        visible: overflow.mobile
        iconGlyph: Glyphs.more
        size: 40
        iconSize: 18
        handler: () => overflow.open()
    }
    AppSecondaryButton {
        id: labelled
        objectName: "songLibraryOverflowButton"
        visible: !overflow.mobile
        label: Tr.t("common.go_to")
        buttonHeight: 44
        radius: 999
        fontSize: 12
        fontWeight: 800
        handler: () => overflow.open()
    }
}
