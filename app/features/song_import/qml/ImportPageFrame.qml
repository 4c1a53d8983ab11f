import QtQuick
import Melodeck.Components
import Melodeck.Shell

// The frame of an import page: the workspace frame with its header on large layouts, the
// phone's screen with its app bar otherwise; `content` is built once inside whichever shows.
Item {
    id: frame

    property bool wide: width >= 600
    property string title
    property string subtitle
    // Null: pop the nearest navigator.
    property var backHandler: null
    property var refreshAction: null
    property Component content: null
    property Component headerTrailing: null

    // The page scrolled: its offset and the largest offset it can take.
    signal scrolled(real offset, real maxExtent)

    function nearestStack() {
        for (let item = frame.parent; item; item = item.parent) {
            if (item.depth !== undefined && typeof item.pop === "function")
                return item
        }
        return null
    }
    function goBack() {
        if (backHandler)
            backHandler()
        else
            NavigatorKey.maybePop(nearestStack())
    }

    Loader {
        anchors.fill: parent
        sourceComponent: frame.wide ? workspace : phone
    }
    Component {
        id: workspace
        WorkspaceContentScaffold {
            objectName: "importWorkspaceFrame"
            refreshAction: frame.refreshAction
            header: Component {
                WorkspaceHeader {
                    title: frame.title
                    subtitle: frame.subtitle
                    backAction: () => frame.goBack()
                    actions: frame.headerTrailing
                    stackActionsWhenNarrow: true
                }
            }
            Loader {
                width: parent ? parent.width : 0
                sourceComponent: frame.content
            }
        }
    }
    Component {
        id: phone
        AppScreenWrapper {
            objectName: "importPhoneFrame"
            title: frame.title
            subtitle: frame.subtitle
            backHandler: () => frame.goBack()
            refreshAction: frame.refreshAction
            onScrolled: frame.scrolled(flickable.contentY,
                                       Math.max(0, flickable.contentHeight - flickable.height))
            Loader {
                x: 16
                width: parent ? parent.width - 32 : 0
                sourceComponent: frame.content
            }
        }
    }
}
