import QtQuick

// Wraps the root view's content; on the desktop it shows the content unchanged.
Item {
    default property alias content: holder.data
    Item {
        id: holder
        anchors.fill: parent
    }
}
