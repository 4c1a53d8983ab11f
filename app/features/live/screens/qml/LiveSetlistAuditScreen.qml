import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.Live
import Melodeck.Localization
import Melodeck.Shell

// A set list's live session log, read-only and pulled to refresh: a screen of its own, or, with
// useWorkspaceLayout, a page of the set workspace. Pushed with `setlistId` and `title` (the set
// list's, shown as the subtitle).
Item {
    id: screen
    objectName: "liveSetlistAuditScreen"

    property var setlistId: 0
    property string title
    property bool useWorkspaceLayout: false
    // Closes the screen; by default its own route is popped.
    property var closeHandler: null
    readonly property alias screenState: audit

    function close() {
        if (closeHandler) {
            closeHandler()
            return
        }
        const stack = screen.StackView.view
        if (stack && stack.currentItem === screen)
            NavigatorKey.maybePop(stack)
    }
    function refresh() {
        return new Promise(resolve => {
            const done = () => {
                audit.refreshed.disconnect(done)
                resolve()
            }
            audit.refreshed.connect(done)
            audit.refresh()
        })
    }

    LiveSetlistAuditScreenState {
        id: audit
        setlistId: screen.setlistId
        onCloseRequested: screen.close()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: screen.useWorkspaceLayout ? workspaceForm : compactForm
    }

    Component {
        id: compactForm
        AppScreenWrapper {
            title: Tr.t("sets.live_audit_title")
            subtitle: screen.title
            backHandler: () => screen.close()
            refreshAction: () => screen.refresh()
            LiveAuditBody {
                x: 16
                width: parent.width - 32
                screenState: audit
            }
        }
    }
    Component {
        id: workspaceForm
        WorkspaceContentScaffold {
            maxWidth: 1320
            headerLeftInset: 28
            headerRightInset: 28
            refreshAction: () => screen.refresh()
            header: Component {
                WorkspaceHeader {
                    title: Tr.t("sets.live_audit_title")
                    subtitle: screen.title
                    backAction: () => screen.close()
                }
            }
            LiveAuditBody {
                x: 28
                width: parent ? parent.width - 56 : 0
                screenState: audit
            }
        }
    }
}
