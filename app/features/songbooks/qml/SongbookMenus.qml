pragma Singleton
import QtQuick
import Melodeck.Localization
import Melodeck.Components

// The menus the songbook screens share: the library's sort menu and the actions menu of one
// songbook.
QtObject {
    // Resolves with { field, order } or undefined.
    function showLibrarySortMenu(anchor, field, order) {
        const sortOption = (value, label, glyph, orderFor) => ({
            value: value, label: label, icon: glyph,
            isSelected: s => s.field === value,
            valueFor: s => ({ field: value, order: orderFor })
        })
        const orderOption = (value, ascendingLabel, titleLabel, glyph) => ({
            value: value, icon: glyph,
            label: ascendingLabel,
            labelFor: s => s.field === 2 ? titleLabel : ascendingLabel,
            isSelected: s => s.order === value,
            valueFor: s => ({ field: s.field, order: value })
        })
        return AppMenus.showAppSelectionPopupMenu(anchor, { field: field, order: order }, [
            { title: Tr.t("songbook.sort_by"), options: [
                sortOption(0, Tr.t("songbook.last_viewed"), 0xE19A, 1),
                sortOption(1, Tr.t("songbook.date_added"), 0xE714, 1),
                sortOption(2, Tr.t("songbook.title"), 0xE6EE, 0)
            ] },
            { title: Tr.t("songbook.sort_order"), options: [
                orderOption(0, Tr.t("songbook.oldest_first"), Tr.t("songbook.title_a_z"), 0xE444),
                orderOption(1, Tr.t("songbook.newest_first"), Tr.t("songbook.title_z_a"), 0xE03E)
            ] }
        ], { width: 520, sectionLayout: "horizontal" })
    }

    // The songbook's own actions; resolves with "edit", "shareInChat", "copy", "delete" or
    // undefined. Sharing is offered only where a chat share is available.
    function showActionsMenu(anchor, mayEdit, mayCopy, isPersonal, canShare) {
        const items = [
            { value: "edit", label: Tr.t("common.edit"), icon: 0xE3B4, enabled: mayEdit }
        ]
        if (canShare)
            items.push({ value: "shareInChat", label: Tr.t("chat.share_in_chat"), icon: 0xE168,
                         enabled: !isPersonal,
                         disabledTapHandler: () => Toasts.showErrorToast(Tr.t("chat.attachment_personal_item")) })
        items.push({ value: "copy", label: Tr.t("songbook.copy_to_organization"), icon: 0xE1CA,
                     enabled: mayCopy, dividerBefore: true })
        items.push({ value: "delete", label: Tr.t("common.delete"), icon: Glyphs.trash,
                     enabled: mayEdit, destructive: true, dividerBefore: true })
        return AppMenus.showAppActionPopupMenu(anchor, items)
    }
}
