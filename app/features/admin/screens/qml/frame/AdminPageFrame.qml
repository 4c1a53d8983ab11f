import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Admin

// The frame of every admin page, inside the route guard: a workspace header over a centred
// column of at most 1320 (large screens), or the phone's screen with its app bar.
AdminRouteGuard {
    id: frame

    property bool workspaceLayout: false
    property string title
    property string subtitle
    property Component trailing: null
    // The page's body, given the frame's `headerSections` on phones (the page header to
    // place first) and its `scrollController`.
    property Component body: null
    property ScrollController scrollController: null

    // The navigator that shows this page; the back control pops its top route.
    function nearestStack() {
        for (let item = frame.parent; item; item = item.parent) {
            if (item.depth !== undefined && typeof item.pop === "function")
                return item
        }
        return null
    }

    Loader {
        anchors.fill: parent
        sourceComponent: frame.workspaceLayout ? workspace : phone
    }
    // The console covers the whole window, the shell's side insets included, so it keeps
    // them itself.
    Component {
        id: workspace
        Rectangle {
            color: AppTheme.pageBackground
            WorkspaceContentScaffold {
                objectName: "adminWorkspaceFrame"
                x: ShellLayout.contentSidePadding(parent.width)
                width: parent.width - 2 * x
                height: parent.height
                headerTopInset: 28
                headerBottomInset: 18
                header: Component {
                    WorkspaceHeader {
                        title: frame.title
                        subtitle: frame.subtitle
                        backAction: () => NavigatorKey.maybePop(frame.nearestStack())
                        actions: frame.trailing
                        stackActionsWhenNarrow: true
                    }
                }
                body: frame.body
            }
        }
    }
    Component {
        id: phone
        AppScreenWrapper {
            objectName: "adminPhoneFrame"
            title: frame.title
            subtitle: frame.subtitle
            actions: frame.trailing
            showSubtitleInAppBar: false
            scrollController: frame.scrollController ? frame.scrollController : null
            backHandler: () => NavigatorKey.maybePop(frame.nearestStack())
            bodyBuilder: frame.body
        }
    }
}
