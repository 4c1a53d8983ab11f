import QtQuick
import QtQuick.Controls
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// A root navigator for the account's screen tests and a look at its pages: the first route
// is a plain page; screens are pushed over it and dialogs open on it.
StackView {
    id: stack

    property var lastResult
    property bool answered: false

    function pushScreen(name, properties) {
        return push(Qt.resolvedUrl(name + ".qml"), properties || {})
    }
    function openDialog(name, properties) {
        answered = false
        AppDialogs.showAppDialog("qrc:/Melodeck/Account/" + name + ".qml", properties || {}).then(result => {
            lastResult = result
            answered = true
        })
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
