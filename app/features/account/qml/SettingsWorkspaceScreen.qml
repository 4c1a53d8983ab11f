import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// The settings as sections of the account workspace: the host's header first, then the
// groups of `section` ("preferences", "notifications", ...; permissions first), full width.
// Permission statuses are re-read on a return to the foreground only while `isActive`.
Rectangle {
    id: screen
    objectName: "settingsWorkspaceScreen"

    property string section: "all"
    property bool isActive: true
    property Component header: null
    property ScrollController scrollController: null
    readonly property alias flickable: view

    color: "#0D0D1A"

    SettingsScreenState {
        id: settingsState
        section: screen.section
        active: screen.isActive
    }

    Flickable {
        id: view
        objectName: "settingsWorkspaceScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight
        // Without the host's controller it scrolls even when the content fits.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: screen.scrollController ? Flickable.StopAtBounds : Flickable.DragOverBounds
        clip: true

        Column {
            id: page
            width: view.width
            Loader {
                width: parent.width
                active: screen.header !== null
                visible: active
                sourceComponent: screen.header
            }
            Item {
                width: page.width
                height: content.implicitHeight + 56
                SettingsContent {
                    id: content
                    x: 32
                    width: parent.width - 64
                    screenState: settingsState
                    workspaceLayout: true
                    permissionsFirst: true
                }
            }
        }
    }
    Component.onCompleted: if (scrollController) scrollController.view = view
}
