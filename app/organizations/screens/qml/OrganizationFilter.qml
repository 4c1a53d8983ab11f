pragma Singleton
import QtQuick

// The organisation filter; both forms resolve with { organizationId } (null for All, -1
// for Personal, else the organisation's id), or undefined when closed without a choice.
//   OrganizationFilter.showOrganizationFilterDialog(screen, organizations, scope, title,
//       { allLabel, description, includeAll, useNavigationAffordance })
//   OrganizationFilter.showOrganizationFilterPopupMenu(anchor, screen, organizations, scope,
//       title, { allLabel, includeAll })
// `organizations` is [{ id, name, imageUrl }] in the order to list; `scope` undefined or
// null for all accessible.
QtObject {
    // Made on first use: a singleton may not depend on the module's own types at load time.
    property QtObject runner: null

    function ensureRunner() {
        if (!runner)
            runner = Qt.createComponent("OrganizationFilterRunner.qml").createObject(null)
        return runner
    }

    function showOrganizationFilterDialog(caller, organizations, currentScope, title, options) {
        return ensureRunner().showDialog(organizations, currentScope, title, options)
    }

    function showOrganizationFilterPopupMenu(anchor, caller, organizations, currentScope, title, options) {
        return ensureRunner().showPopupMenu(anchor, organizations, currentScope, title, options)
    }
}
