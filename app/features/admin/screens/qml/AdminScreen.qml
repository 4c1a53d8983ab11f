import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications
import Melodeck.Admin

// The console's announcements: every announcement as a card with its status, dates and jobs,
// the editor to write or change one, and each one's operations in its menu.
AdminPageFrame {
    id: screen
    objectName: "adminAnnouncementsScreen"

    title: Tr.t("admin.announcements")
    subtitle: Tr.t("admin.description")
    trailing: createControl

    AdminScreenState {
        id: announcements
        onDialogRequested: (routeName, source, properties, barrierDismissible) => {
            AppDialogs.showAppDialog(source, properties,
                                     { routeName: routeName, barrierDismissible: barrierDismissible })
                .then(result => announcements.answerDialog(result))
        }
    }

    Component {
        id: createControl
        Item {
            implicitWidth: screen.workspaceLayout ? createButton.implicitWidth : createIcon.width
            implicitHeight: screen.workspaceLayout ? createButton.implicitHeight : createIcon.height
            visible: announcements.adminPresent
            AppButton {
                id: createButton
                objectName: "admin-create-announcement"
                visible: screen.workspaceLayout
                label: Tr.t("admin.create")
                iconGlyph: 0xE3D4
                buttonHeight: 40
                handler: !announcements.busy ? () => announcements.edit(undefined) : null
            }
            AppIconButton {
                id: createIcon
                objectName: "admin-create-announcement-icon"
                visible: !screen.workspaceLayout
                iconGlyph: 0xE3D4
                Accessible.role: Accessible.Button
                Accessible.name: Tr.t("admin.create")
                handler: !announcements.busy ? () => announcements.edit(undefined) : null
            }
        }
    }

    body: Component {
        Item {
            id: page
            readonly property real sideInset: screen.workspaceLayout ? 0 : 20
            readonly property Component headerSections:
                parent && parent.headerSections !== undefined ? parent.headerSections : null

            AppPullToRefreshListView {
                id: list
                objectName: "adminAnnouncementList"
                anchors.fill: parent
                clip: true
                spacing: 12
                refreshAction: announcements.adminPresent ? () => new Promise(resolve => {
                    const done = () => { announcements.refreshFinished.disconnect(done); resolve() }
                    announcements.refreshFinished.connect(done)
                    announcements.refresh()
                }) : null
                model: announcements.cards
                header: Column {
                    width: list.width
                    bottomPadding: 12
                    Loader {
                        width: parent.width
                        active: page.headerSections !== null
                        sourceComponent: page.headerSections
                    }
                }
                delegate: AdminAnnouncementCard {
                    required property var modelData
                    x: page.sideInset
                    width: list.width - 2 * page.sideInset
                    announcement: modelData
                    busy: announcements.busy
                    screenState: announcements
                }
                footer: Column {
                    x: page.sideInset
                    width: list.width - 2 * page.sideInset
                    bottomPadding: 40
                    spacing: 12
                    AppErrorState {
                        objectName: "adminAnnouncementsDenied"
                        visible: !announcements.adminPresent
                        width: parent.width
                        blockHeight: 240
                        message: Tr.t("admin.access_denied")
                    }
                    NotificationCardsSkeleton {
                        visible: announcements.loading
                        width: parent.width
                        count: 3
                    }
                    EmptyStateWidget {
                        objectName: "adminAnnouncementsError"
                        visible: announcements.hasError
                        width: parent.width
                        iconGlyph: 0xE4E2
                        title: Tr.t("common.generic_error")
                        message: announcements.errorMessage
                        actionLabel: Tr.t("common.retry")
                        actionHandler: () => announcements.refresh()
                    }
                    EmptyStateWidget {
                        objectName: "adminAnnouncementsEmpty"
                        visible: announcements.empty
                        width: parent.width
                        iconGlyph: 0xE324
                        title: Tr.t("admin.empty_title")
                        message: Tr.t("admin.empty_description")
                    }
                }
            }
        }
    }
}
