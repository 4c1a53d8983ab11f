import QtQuick
import QtQuick.Controls
import Melodeck.Theme
import Melodeck.Components

// The root navigator of the set-list page tests: the page under test is pushed on it, as
// the shell's navigator pushes it.
Rectangle {
    id: root

    color: AppTheme.pageBackground

    readonly property Item screen: navigator.depth > 1 ? navigator.currentItem : null
    readonly property int depth: navigator.depth

    // The last answer of a dialog opened with openDialog, and how many came.
    property var dialogResult
    property int dialogAnswers: 0

    function openDialog(url, properties) {
        AppDialogs.showAppDialog(url, properties || {}).then(result => {
            root.dialogResult = result
            root.dialogAnswers += 1
        })
        return true
    }
    function showPage(url, properties) {
        navigator.push(url, properties || {})
        return true
    }

    StackView {
        id: navigator
        anchors.fill: parent
        initialItem: Item {}
    }

    Component.onCompleted: NavigatorKey.navigator = root
    Component.onDestruction: NavigatorKey.navigator = null
}
