import QtQuick
import Melodeck.Components

// The frame of the large-screen workspaces: a dark canvas with a centred column of bounded
// width, the header on top and a scrolling body below (pull-to-refresh with a refresh
// action), an optional side panel at the right of the body and an optional selection bar
// over the column. A `body` replaces the built-in scroll view and its sections.
Rectangle {
    id: scaffold

    property Component header: null
    property Component body: null
    property Component sidePanel: null
    property Component selectionBar: null
    property var refreshAction: null
    property real maxWidth: 1320
    property real headerLeftInset: 0
    property real headerRightInset: 0
    property real headerTopInset: 28
    property real headerBottomInset: 18
    default property list<Item> contentSections

    color: "#0D0D1A"

    Item {
        id: column
        objectName: "workspaceColumn"
        width: Math.min(scaffold.width, scaffold.maxWidth)
        height: scaffold.height
        anchors.horizontalCenter: parent.horizontalCenter

        Loader {
            id: headerLoader
            objectName: "workspaceHeaderSlot"
            x: scaffold.headerLeftInset
            y: scaffold.headerTopInset
            width: column.width - scaffold.headerLeftInset - scaffold.headerRightInset
            sourceComponent: scaffold.header
        }

        Item {
            id: bodyArea
            y: headerLoader.y + headerLoader.height + scaffold.headerBottomInset
            width: column.width
            height: column.height - y

            Loader {
                id: side
                anchors.right: parent.right
                height: parent.height
                active: scaffold.sidePanel !== null
                sourceComponent: scaffold.sidePanel
            }
            Item {
                id: main
                width: bodyArea.width - (side.item ? side.width : 0)
                height: bodyArea.height

                Loader {
                    objectName: "workspaceBody"
                    anchors.fill: parent
                    active: scaffold.body !== null
                    sourceComponent: scaffold.body
                }
                Flickable {
                    id: scroller
                    objectName: "workspaceScroll"
                    anchors.fill: parent
                    visible: scaffold.body === null && scaffold.refreshAction === null
                    contentHeight: sections.implicitHeight
                    clip: true
                    Column {
                        id: sections
                        width: scroller.width
                        children: scaffold.body === null && scaffold.refreshAction === null
                                  ? scaffold.contentSections : []
                    }
                }
                AppPullToRefresh {
                    objectName: "workspaceRefresh"
                    anchors.fill: parent
                    visible: scaffold.body === null && scaffold.refreshAction !== null
                    refreshAction: scaffold.refreshAction
                    triggerPullDistance: 112
                    Column {
                        width: parent ? parent.width : 0
                        children: scaffold.body === null && scaffold.refreshAction !== null
                                  ? scaffold.contentSections : []
                    }
                }
            }
        }

        Loader {
            anchors.fill: parent
            active: scaffold.selectionBar !== null
            sourceComponent: scaffold.selectionBar
        }
    }
}
