import QtQuick

// The notifications' attention digest with what the home hands it.
Loader {
    id: view

    property var attention: ({})
    property real horizontalPadding: 0
    property var openChats: null
    property var notificationTap: null
    property var openLiveSession: null
    property var openInvitations: null
    property var openImportActivity: null

    // Loaded once the home's state names the digest, which may be after this is built.
    readonly property string wanted: (attention.digest || "").toString()
    property string loaded: ""
    onWantedChanged: load()
    Component.onCompleted: load()
    function load() {
        if (wanted === loaded || wanted === "")
            return
        loaded = wanted
        setSource(wanted, {
            unreadChatCount: Qt.binding(() => view.attention.unreadChatCount || 0),
            notifications: Qt.binding(() => view.attention.notifications || []),
            liveSessions: Qt.binding(() => view.attention.liveSessions || []),
            pendingInvitationCount: Qt.binding(() => view.attention.pendingInvitationCount || 0),
            horizontalPadding: Qt.binding(() => view.horizontalPadding),
            openChats: view.openChats,
            notificationTap: view.notificationTap,
            openLiveSession: view.openLiveSession,
            openInvitations: view.openInvitations,
            openImportActivity: view.openImportActivity
        })
    }
}
