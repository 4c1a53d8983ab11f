import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One user for an administrator: who the user is, what the user made, recent activity, the
// organisations, the installations, the sign-ins and the devices. The directory row shows at
// once while the detail loads; what is not known yet shimmers in its place.
AdminPageFrame {
    id: screen
    objectName: "adminUserDetailScreen"

    property var userId
    property var initialUser

    title: userDetail.title
    subtitle: Tr.t("admin_dashboard.user_detail_description")

    AdminUserDetailScreenState {
        id: userDetail
        userId: screen.userId
        initialUser: screen.initialUser
    }

    body: Component {
        AppPullToRefresh {
            id: scroller
            objectName: "adminUserScroller"
            readonly property real inset: screen.workspaceLayout ? 0 : 24
            refreshAction: () => new Promise(resolve => {
                const done = () => { userDetail.refreshFinished.disconnect(done); resolve() }
                userDetail.refreshFinished.connect(done)
                userDetail.refresh()
            })
            Column {
                x: scroller.inset
                width: scroller.width - 2 * scroller.inset
                spacing: 28
                AdminUserIdentityHeader {
                    width: parent.width
                    detail: userDetail
                    userId: screen.userId
                    workspaceLayout: screen.workspaceLayout
                }
                EmptyStateWidget {
                    objectName: "adminUserNotFound"
                    visible: userDetail.notFound
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    iconGlyph: Glyphs.userMinus
                    title: Tr.t("admin_dashboard.user_not_found")
                    message: Tr.t("admin_dashboard.user_not_found_description")
                }
                AdminLoadError {
                    visible: userDetail.failed && !userDetail.notFound
                    width: parent.width
                    message: userDetail.errorMessage
                    onRetry: () => userDetail.refresh()
                }
                Column {
                    objectName: "adminUserContent"
                    visible: !userDetail.notFound && (!userDetail.failed || userDetail.hasDetail)
                    width: parent.width
                    spacing: 0
                    AdminUserContentSection { width: parent.width; detail: userDetail }
                    AdminUserActivitySection { width: parent.width; detail: userDetail }
                    AdminUserOrganizationsSection {
                        width: parent.width
                        detail: userDetail
                        page: screen
                        workspaceLayout: screen.workspaceLayout
                    }
                    AdminUserApplicationSection { width: parent.width; detail: userDetail }
                    AdminUserSignInsSection { width: parent.width; detail: userDetail }
                }
            }
            Item { width: 1; height: 40 }
        }
    }
}
