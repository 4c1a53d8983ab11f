import QtQuick

// A handle on a scroll view that a screen keeps: the view that uses it sets `view`; the
// screen reads `offset` (`initialOffset` until a view is attached) and moves it with
// jumpTo(offset).
QtObject {
    property Flickable view: null
    property real initialOffset: 0
    readonly property bool attached: view !== null
    readonly property real offset: view ? view.contentY + view.topMargin : initialOffset

    function jumpTo(offset) {
        if (view)
            view.contentY = offset - view.topMargin
        else
            initialOffset = offset
    }
}
