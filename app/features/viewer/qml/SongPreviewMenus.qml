pragma Singleton
import QtQuick
import Melodeck.Components
import Melodeck.Theme

// The viewer's popup menus over the items its `menus` object computes, which also runs the
// picked command: a disabled item shows why in a toast and leaves the menu open.
QtObject {
    property Component checkMark: Component {
        AppIcon { glyph: Glyphs.check; size: 16; color: Accent.primary }
    }

    function popupItems(items) {
        return items.map(item => Object.assign({}, item, {
            objectName: "songAction_" + item.value,
            icon: ViewerGlyphs.forCommand(item.value),
            trailing: item.checked ? checkMark : undefined,
            disabledTapHandler: item.refusal ? () => Toasts.showErrorToast(item.refusal) : undefined
        }))
    }

    function showActions(anchor, menus, items, options) {
        return AppMenus.showAppActionPopupMenu(anchor, popupItems(items),
                                               Object.assign({ feedbackColor: Accent.primary }, options || {}))
            .then(value => { if (value !== undefined) menus.runSongAction(value) })
    }
}
