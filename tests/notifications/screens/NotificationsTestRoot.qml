import QtQuick
import QtQuick.Controls
import Melodeck.Theme
import Melodeck.Components

// The root navigator of the inbox tests: the page under test is pushed on it, as
// the shell's navigator pushes it.
Rectangle {
    id: root

    color: AppTheme.pageBackground

    readonly property Item screen: navigator.depth > 1 ? navigator.currentItem : null
    readonly property int depth: navigator.depth

    function pop() { navigator.pop() }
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
