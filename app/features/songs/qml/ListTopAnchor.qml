import QtQuick

// Keeps a list that rests at its top showing its top when what sits above the rows grows
// (the import's card that comes in after them): a list view keeps its first row in place
// instead, so the header would grow out of view above, to show only once the list is moved,
// and a pull started then would spend its distance uncovering it.
QtObject {
    id: anchor

    property Flickable view: null
    // How far the view was from its top before the latest move of its origin.
    property real offset: 0

    readonly property Connections following: Connections {
        target: anchor.view
        function onContentYChanged() {
            anchor.offset = anchor.view.contentY - anchor.view.originY + anchor.view.topMargin
        }
        function onOriginYChanged() {
            const view = anchor.view
            if (!view.moving && Math.abs(anchor.offset) < 1)
                view.contentY = view.originY - view.topMargin
            else
                anchor.offset = view.contentY - view.originY + view.topMargin
        }
    }
}
