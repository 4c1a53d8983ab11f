import QtQuick

// One pane of the desktop home: it scrolls on its own, without scroll bars, with room
// below its content so that the last module clears the window's edge.
Flickable {
    id: pane

    default property alias content: holder.data

    contentWidth: width
    contentHeight: holder.childrenRect.height + 96
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Item {
        id: holder
        width: pane.width
    }
}
