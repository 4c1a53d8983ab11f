import QtQuick
import QtQuick.Controls
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// A root navigator for the screen tests: the first route is a plain page, organisation
// screens and the organisations section are pushed over it.
StackView {
    id: stack

    function pushOrganization(properties) {
        return push(Qt.resolvedUrl("OrganizationScreen.qml"), properties)
    }
    function pushSection(properties) {
        return push(Qt.resolvedUrl("AccountOrganizationsSection.qml"), properties)
    }
    function pushOrganizations() {
        return push(Qt.resolvedUrl("OrganizationsScreen.qml"))
    }
    function popRoute() {
        pop()
    }

    background: Rectangle { color: AppTheme.pageBackground }
    initialItem: Rectangle { objectName: "firstRoute"; color: AppTheme.pageBackground }
    pushEnter: null
    pushExit: null
    popEnter: null
    popExit: null
    replaceEnter: null
    replaceExit: null

    Component.onCompleted: NavigatorKey.navigator = stack
    Component.onDestruction: NavigatorKey.navigator = null
}
