pragma Singleton
import QtQuick
import Melodeck.Components
import Melodeck.Theme

// The viewer's popup menus over the items its state computes: a disabled item shows
// why in a toast and leaves the menu open.
QtObject {
    function popupItems(items) {
        return items.map(item => Object.assign({}, item, {
            icon: ViewerGlyphs.forCommand(item.value),
            disabledTapHandler: item.refusal ? () => Toasts.showErrorToast(item.refusal) : undefined
        }))
    }

    function showActions(anchor, state, items, options) {
        return AppMenus.showAppActionPopupMenu(anchor, popupItems(items),
                                               Object.assign({ feedbackColor: Accent.primary }, options || {}))
            .then(value => { if (value !== undefined) state.runSongAction(value) })
    }
}
