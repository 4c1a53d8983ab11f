import QtQuick

// A pane of the account workspace: made when it first shows, then kept while others show.
Loader {
    property bool shown: false

    active: false
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown) active = true
}
