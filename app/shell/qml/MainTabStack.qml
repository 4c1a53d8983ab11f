import QtQuick
import Melodeck.Shell

// The eight tab screens, each built on its first visit and kept alive with its state while
// hidden; only the selected one shows. Every input a tab screen takes is bound to the main
// screen's state; its actions call the main screen.
Item {
    id: stack

    property MainScreenState mainState
    property bool large: false
    // Left and right inset of every tab but home.
    property real sidePadding: 0

    // The actions a tab screen calls, handed over once.
    function actions(index) {
        const s = stack.mainState
        switch (index) {
        case 0:
            return stack.large ? {
                openSets: () => s.selectTab(2), openSongs: () => s.selectTab(1),
                openSongbooks: () => s.selectTab(3), openChats: () => s.openChatsWorkspaceWithoutTarget(),
                openOrganizations: () => s.openOrganizationsWorkspaceWithoutInvitation(),
                openOrganization: id => s.openHomeOrganization(id), writeSong: () => s.writeDashboardSong(),
                addSong: () => s.openImportDialog(),
                openImportResults: (id, name, notificationId) => s.openDashboardImportResults(id, name, notificationId),
                openLiveSet: id => s.openLiveSetlistById(id),
                openAttentionNotification: n => s.openHomeAttentionNotification(n),
                openSong: song => s.openHomeSong(song), openSet: setlist => s.openHomeSet(setlist),
                openSongbook: songbook => s.openHomeSongbook(songbook)
            } : {
                openSets: () => s.selectTab(2), openSongs: () => s.selectTab(1),
                openSongbooks: () => s.selectTab(3), openChats: () => s.openMobileChatThreadsScreen(),
                openNotifications: () => s.openMobileNotificationsScreen(),
                openOrganizations: () => s.openOrganizationsWorkspaceWithoutInvitation(),
                openOrganization: id => s.openHomeOrganization(id), writeSong: () => s.writeDashboardSong(),
                addSong: () => s.openImportDialog(), openLiveSet: id => s.openLiveSetlistById(id),
                openAttentionNotification: n => s.openHomeAttentionNotification(n)
            }
        case 1:
            return stack.large ? { openImports: () => s.openImportsEntryPoint() } : {}
        case 7:
            return stack.large ? {
                openSetlist: id => s.openDashboardSetById(id),
                attachmentShown: () => s.chatAttachmentShown()
            } : {}
        default:
            return {}
        }
    }

    // The values a tab screen takes, as getters: they stay bound to the state.
    function values(index) {
        const s = stack.mainState
        switch (index) {
        case 1:
            return stack.large ? {
                selectionResetSignal: () => s.selectionResetSignal,
                externalSelectionSignal: () => s.externalSelectionSignal,
                pendingSongId: () => s.pendingSongId,
                importResultsSignal: () => s.importResultsSignal,
                pendingImportId: () => s.pendingImportId,
                pendingImportName: () => s.pendingImportName,
                pendingImportNotificationId: () => s.pendingImportNotificationId
            } : {
                selectionResetSignal: () => s.selectionResetSignal,
                externalSelectionSignal: () => s.externalSelectionSignal,
                pendingSongId: () => s.pendingSongId
            }
        case 2:
            return stack.large ? {
                selectionResetSignal: () => s.selectionResetSignal,
                externalSelectionSignal: () => s.externalSelectionSignal,
                pendingSetlistId: () => s.pendingSetlistId,
                pendingSetlist: () => s.pendingSetlist,
                active: () => s.selectedTab === 2 && s.topRoute
            } : {
                selectionResetSignal: () => s.selectionResetSignal,
                externalSelectionSignal: () => s.externalSelectionSignal,
                pendingSetlistId: () => s.pendingSetlistId
            }
        case 3:
            return stack.large ? {
                selectionResetSignal: () => s.selectionResetSignal,
                externalSelectionSignal: () => s.externalSelectionSignal,
                pendingSongbook: () => s.pendingSongbook
            } : {
                selectionResetSignal: () => s.selectionResetSignal,
                externalSelectionSignal: () => s.externalSelectionSignal
            }
        case 4:
            return {
                section: () => s.accountSection,
                sectionSignal: () => s.accountSectionSignal,
                active: () => s.selectedTab === 4 && s.topRoute,
                organizationId: () => s.accountOrganizationId,
                openOrganizationMembers: () => s.accountOpenOrganizationMembers,
                invitationId: () => s.accountInvitationId,
                standAlone: () => false
            }
        case 6:
            return stack.large ? {} : { showBackButton: () => false }
        case 7:
            return !stack.large ? { showBackButton: () => false } : {
                chatSetlistId: () => s.chatSetlistId,
                chatConversationId: () => s.chatConversationId,
                chatFocusMessageId: () => s.chatFocusMessageId,
                chatTargetSignal: () => s.chatTargetSignal,
                chatAttachment: () => s.chatAttachment,
                chatAttachmentSignal: () => s.chatAttachmentSignal,
                active: () => s.selectedTab === 7
            }
        default:
            return {}
        }
    }

    // Each tab's first open finds its screen's types compiled.
    onMainStateChanged: if (mainState) mainState.prepareTabScreens(large)
    Component.onCompleted: if (mainState) mainState.prepareTabScreens(large)

    Repeater {
        model: 8
        Loader {
            id: tab
            required property int index
            objectName: "tab" + index
            x: index === 0 ? 0 : stack.sidePadding
            width: stack.width - 2 * x
            height: stack.height
            visible: stack.mainState.selectedTab === index
            readonly property url screen: stack.mainState.attached ? stack.mainState.tabScreen(index, stack.large) : ""
            readonly property bool visited: stack.mainState.visitedTabs.indexOf(index) >= 0
            active: visited && screen.toString() !== ""
            onActiveChanged: if (active) load()
            Component.onCompleted: if (active) load()

            function load() {
                const initial = stack.actions(index)
                const getters = stack.values(index)
                for (const name in getters)
                    initial[name] = getters[name]()
                setSource(screen, initial)
            }
            onLoaded: {
                const getters = stack.values(index)
                for (const name in getters)
                    item[name] = Qt.binding(getters[name])
            }
        }
    }
}
