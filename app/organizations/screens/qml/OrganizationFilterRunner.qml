import QtQuick
import Melodeck.Components
import Melodeck.Organizations

// The work behind the OrganizationFilter singleton, which may not use the module's own
// types itself.
QtObject {
    id: runner

    readonly property Component dialogComponent: Component { OrganizationFilterDialog {} }
    readonly property Component factoryComponent: Component { OrganizationLeadingFactory {} }

    function showDialog(organizations, currentScope, title, options) {
        const opts = options || {}
        const includeAll = opts.includeAll !== undefined ? opts.includeAll : true
        return AppDialogs.showAppDialog(dialogComponent, {
            title: title,
            entries: OrganizationFilterEntries.entries(organizations || [], currentScope,
                                                       includeAll, opts.allLabel, true),
            description: opts.description || "",
            useNavigationAffordance: opts.useNavigationAffordance === true
        })
    }

    function showPopupMenu(anchor, organizations, currentScope, title, options) {
        const opts = options || {}
        const includeAll = opts.includeAll !== undefined ? opts.includeAll : true
        const entries = OrganizationFilterEntries.entries(organizations || [], currentScope,
                                                          includeAll, opts.allLabel, false)
        const current = currentScope === undefined ? null : currentScope
        const holders = []
        const menuOptions = entries.map(entry => {
            const option = { value: entry.value, label: entry.label }
            if (entry.kind === "organization") {
                const holder = factoryComponent.createObject(anchor, { entry: entry, compact: true })
                holders.push(holder)
                option.leading = holder.leading
            } else {
                option.icon = entry.glyph
            }
            return option
        })
        return AppMenus.showAppSelectionPopupMenu(anchor, current, [{ title: title, options: menuOptions }], {
            width: 300,
            anchorAlignment: "start",
            applyOnOptionPressed: true
        }).then(value => {
            holders.forEach(holder => holder.destroy())
            return value === undefined ? undefined : { organizationId: value }
        })
    }
}
