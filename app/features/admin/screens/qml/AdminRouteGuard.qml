import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// Shows its page while there is an admin; otherwise the access-denied placeholder, and the
// console closes after the frame (AdminRouteGuardState).
Item {
    id: guard
    objectName: "adminRouteGuard"

    default property alias content: page.data
    readonly property bool present: guardState.present

    AdminRouteGuardState {
        id: guardState
        item: guard
    }
    Item {
        id: page
        anchors.fill: parent
        visible: guardState.present
    }
    Rectangle {
        objectName: "adminAccessDenied"
        anchors.fill: parent
        visible: !guardState.present
        color: AppTheme.pageBackground
        AppErrorState {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            message: Tr.t("admin.access_denied")
        }
    }
}
