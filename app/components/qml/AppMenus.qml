pragma Singleton
import QtQuick

// Anchored action and selection menus and their bottom-sheet forms. Each returns a
// promise of the chosen value (undefined when dismissed or not opened):
//   AppMenus.showAppActionPopupMenu(moreButton, [{ value: "edit", icon: ..., label: Tr.t(...) }])
//       .then(value => ...)
//   AppMenus.showAppSelectionPopupMenu(sortButton, current, [{ title: ..., options: [...] }],
//       { resetValue: "az" })
// Screens use the sheets on phone-sized windows (ResponsiveContext.isMobile).
QtObject {
    id: menus

    // Made on first use: a singleton may not depend on the module's own views at load time.
    property var components: ({})
    function component(name) {
        if (!components[name])
            components[name] = Qt.createComponent(name + ".qml")
        return components[name]
    }

    function laidOut(anchor) {
        return anchor && anchor.visible && anchor.width > 0 && anchor.height > 0
    }

    function promiseOf(route) {
        return new Promise(resolve => {
            if (!route)
                resolve(undefined)
            else
                route.finished.connect(resolve)
        })
    }

    // Every menu takes `routeName`, the name of its route.
    // Options: cardSectionTitle, centerOnAnchor, clipBottomShadow, feedbackColor,
    // panelContent (a Component shown instead of the items), placement ("below"/"above"),
    // switchTargets ([{ anchor, open }]), width (244).
    function openActionPopupMenu(anchor, items, options) {
        if (!laidOut(anchor))
            return null
        const route = component("AppMenuRoute").createObject(anchor, { anchorItem: anchor, routeName: (options && options.routeName) || "" })
        route.showActions(items, options || {})
        return route
    }

    function showAppActionPopupMenu(anchor, items, options) {
        return promiseOf(openActionPopupMenu(anchor, items, options))
    }

    // Options: anchorAlignment ("start"/"center"/"end"), applyOnOptionPressed, leading (a
    // Component built with `entry`: entry.selected, entry.setSelected(value)), leadingHeight,
    // maxSectionColumns, resetValue, sectionLayout ("vertical"/"horizontal"), width (280),
    // isSelected(value, selection) (equality by default).
    function openSelectionPopupMenu(anchor, selection, sections, options) {
        if (!laidOut(anchor))
            return null
        const route = component("AppMenuRoute").createObject(anchor, { anchorItem: anchor, routeName: (options && options.routeName) || "" })
        route.showSelection(selection, sections, options || {})
        return route
    }

    function showAppSelectionPopupMenu(anchor, selection, sections, options) {
        return promiseOf(openSelectionPopupMenu(anchor, selection, sections, options))
    }

    function showAppMenuBottomSheet(title, body, bodyProperties, routeOptions) {
        return AppDialogs.showAppDialog(component("AppMenuBottomSheet"), { title: title, body: body, bodyProperties: bodyProperties || {} }, routeOptions)
    }

    function showAppActionBottomSheet(items, title, routeOptions) {
        return showAppMenuBottomSheet(title, component("AppActionSheetBody"), { items: items }, routeOptions)
    }

    function showAppSelectionBottomSheet(selection, options, title, routeOptions) {
        return showAppMenuBottomSheet(title, component("AppSelectionSheetBody"), { options: options, selection: selection }, routeOptions)
    }
}
