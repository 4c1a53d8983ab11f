import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer

// The floating toolbar: previous, a translucent pill with the tool buttons, next.
Item {
    id: toolbar
    objectName: "song-preview-toolbar"
    property var viewer
    property Item previous: null
    property Item next: null
    property bool navigationTitles: false

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Item {
            width: toolbar.previous ? toolbar.previous.width : 0
            height: toolbar.previous ? toolbar.previous.height : 0
            anchors.verticalCenter: parent.verticalCenter
            Component.onCompleted: if (toolbar.previous) toolbar.previous.parent = this
        }
        Rectangle {
            id: pill
            visible: tools.children.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: tools.implicitWidth + 8
            height: 52
            radius: 26
            color: Qt.rgba(0x1A / 255, 0x1A / 255, 0x2E / 255, 0.86)
            border.color: Qt.rgba(1, 1, 1, 0.08)
            Row {
                id: tools
                anchors.centerIn: parent
                spacing: 4
            }
        }
        Item {
            width: toolbar.next ? toolbar.next.width : 0
            height: toolbar.next ? toolbar.next.height : 0
            anchors.verticalCenter: parent.verticalCenter
            Component.onCompleted: if (toolbar.next) toolbar.next.parent = this
        }
    }
}
