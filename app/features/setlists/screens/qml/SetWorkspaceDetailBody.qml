import QtQuick
import QtQuick.Window
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// The set page's body: the overview column beside the side pane, or above it on narrow
// windows. The column collapses to a rail that a tap anywhere expands again.
Item {
    id: body
    objectName: "setWorkspaceDetailBody"

    property var state: null
    property Component overview: null
    // The side pane's pages while the songs are not ready yet, and once they are.
    property Component skeletonPane: null
    property Component songsPane: null
    // Laid out without a height bound (the loading preview): the row takes its fallback.
    property bool unbounded: false
    // The height the host gives a bounded body.
    property real availableHeight: 0

    property real t: state && state.isOverviewExpanded ? 1 : 0
    Behavior on t {
        NumberAnimation { duration: Motion.ms(layout.collapseMs); easing.type: Easing.InOutCubic }
    }

    readonly property alias layout: layout
    readonly property real paneHeight: layout.sideBySide ? layout.rowHeight
                                                         : (unbounded ? layout.rowHeight
                                                                      : availableHeight - stackedOverview.height - 16)

    // Only an unbounded body sizes itself.
    implicitHeight: unbounded ? (layout.sideBySide ? layout.rowHeight : 316 + layout.rowHeight) : 0

    SetDetailLayout {
        id: layout
        width: body.width
        height: body.unbounded ? -1 : body.availableHeight
        shortestSide: Math.min(body.Window.width, body.Window.height)
        screenHeight: body.Window.height
        t: body.t
    }

    Item {
        id: column
        objectName: "setOverviewColumn"
        visible: layout.sideBySide
        width: layout.columnWidth
        height: layout.rowHeight
        clip: true

        Loader {
            width: layout.overviewWidth
            height: parent.height
            opacity: body.t
            enabled: layout.overviewInteractive
            active: layout.sideBySide
            sourceComponent: body.overview
        }
        Rectangle {
            objectName: "setOverviewRail"
            anchors.fill: parent
            opacity: 1 - body.t
            visible: opacity > 0
            enabled: layout.railInteractive
            radius: 20
            color: Qt.rgba(1, 1, 1, 0.03)
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }
            AppIconButton {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                size: 32
                iconSize: 16
                iconGlyph: 0xEAB6
                rotation: layout.iconRotation
                backgroundColor: Qt.rgba(1, 1, 1, 0.06)
                borderColor: Qt.rgba(1, 1, 1, 0.08)
                disabledOpacity: 1
            }
            MouseArea {
                anchors.fill: parent
                onClicked: body.state.toggleOverview()
            }
        }
        AppIconButton {
            objectName: "setOverviewCollapse"
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 10
            size: 32
            iconSize: 16
            iconGlyph: 0xEAB6
            rotation: layout.iconRotation
            opacity: body.t
            visible: opacity > 0
            enabled: layout.overviewInteractive
            backgroundColor: Qt.rgba(1, 1, 1, 0.06)
            borderColor: Qt.rgba(1, 1, 1, 0.08)
            handler: () => body.state.toggleOverview()
        }
    }

    Loader {
        id: stackedOverview
        visible: !layout.sideBySide
        active: !layout.sideBySide
        width: body.width
        height: active ? 300 : 0
        sourceComponent: body.overview
    }

    SkeletonContentTransition {
        objectName: "setDetailSidePaneSlot"
        x: layout.sideBySide ? layout.columnWidth + layout.gap : 0
        y: layout.sideBySide ? 0 : stackedOverview.height + 16
        width: body.width - x
        height: body.paneHeight
        placeholder: Component {
            Item {
                height: body.paneHeight
                Loader { anchors.fill: parent; sourceComponent: body.skeletonPane }
            }
        }
        content: Component {
            Item {
                height: body.paneHeight
                Loader { anchors.fill: parent; sourceComponent: body.songsPane }
            }
        }
        loaded: body.state && body.state.sidePaneKind === "songs"
    }
}
