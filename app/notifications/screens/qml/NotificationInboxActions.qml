import QtQuick
import Melodeck.Localization
import Melodeck.Components
import Melodeck.Notifications

// The questions the inbox asks before it marks all read or deletes: only a yes goes on to
// the inbox state, which shows the toast when the service refuses.
QtObject {
    id: actions

    property NotificationsInboxState inbox: null

    readonly property Component confirmation: Component { ConfirmationDialog {} }

    function confirmMarkAllRead() {
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("notifications_workspace.mark_all_title"),
            message: Tr.t("notifications_workspace.mark_all_message"),
            confirmLabel: Tr.t("notifications_workspace.mark_all_confirm"),
            destructive: false
        }).then(ok => { if (ok === true && actions.inbox) actions.inbox.markAllRead() })
    }

    function confirmDelete(id) {
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("notifications_workspace.delete_title"),
            message: Tr.t("notifications_workspace.delete_message"),
            confirmLabel: Tr.t("common.delete"),
            destructive: true
        }).then(ok => { if (ok === true && actions.inbox) actions.inbox.deleteNotification(id) })
    }

    // A promise that settles when the inbox's refresh has ended, for the pull to wait on.
    function refreshing(start) {
        return new Promise(resolve => {
            const done = () => { actions.inbox.refreshFinished.disconnect(done); resolve(true) }
            actions.inbox.refreshFinished.connect(done)
            start()
        })
    }
    function refreshNotifications() { return refreshing(() => actions.inbox.refresh()) }
    function refreshAnnouncements() { return refreshing(() => actions.inbox.refreshAnnouncements()) }
}
