/*
 * Turns a tab's index into the refreshes for its data, starting them without awaiting or returning
 * a result. Home draws on several areas at once, and the other tabs each start a smaller set. The
 * helpers hold the refreshes that Home shares with the account, notifications and chats tabs, so a
 * change in one affects both places.
 */
#include "shell/main_screen/tab_hydration.h"

#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "shell/main_screen/detached.h"
#include "shell/main_screen/main_screen_fields.h"
#include "shell/main_screen/organization_data.h"
#include "shell/ports/chat_port.h"
#include "shell/ports/import_port.h"
#include "shell/ports/notifications_port.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/song_library_port.h"

namespace melodeck {

namespace {

void refreshUser(ProviderContainer &container)
{
    runDetached(container.notifier(userMeProvider).refresh());
}

void refreshInbox(ProviderContainer &container)
{
    const NotificationsPort notifications = container.read(notificationsPortProvider);
    notifications.refreshNotifications(container);
    notifications.refreshAnnouncements(container);
}

void refreshChats(ProviderContainer &container)
{
    // With the port's default functions both calls do nothing, so this is harmless before the chat
    // area supplies its own.
    const ChatPort chat = container.read(chatPortProvider);
    chat.refreshThreads(container);
    chat.refreshUnreadSummary(container);
}

} // namespace

void hydrateMainTab(ProviderContainer &container, int index)
{
    // There is no default case: an index that matches no tab, such as -1, starts nothing.
    switch (static_cast<MainTab>(index)) {
    case MainTab::Home: {
        const SongLibraryPort library = container.read(songLibraryPortProvider);
        library.discardRecentlyOpenedSongs(container);
        refreshUser(container);
        // This reload can fail with the request's error; run detached, neither its list nor that
        // error comes back here.
        runDetached(refreshOrganizations(container));
        container.read(setlistsPortProvider).refreshSilently(container);
        library.refreshSongbooksSilently(container);
        refreshInbox(container);
        refreshChats(container);
        break;
    }
    case MainTab::Songs:
        container.read(songLibraryPortProvider).refreshLoadedSongPagesSilently(container);
        break;
    case MainTab::Sets:
        container.read(setlistsPortProvider).refreshSilently(container);
        break;
    case MainTab::Songbooks:
        container.read(songLibraryPortProvider).refreshSongbooksSilently(container);
        break;
    case MainTab::Account:
        refreshUser(container);
        // Invitations are refreshed for this tab only; Home reloads the user and the organisations
        // without them.
        runDetached(container.notifier(userInvitationsProvider).refresh());
        runDetached(refreshOrganizations(container));
        break;
    case MainTab::Import:
        container.read(importPortProvider).refreshHistory(container);
        break;
    case MainTab::Notifications:
        refreshInbox(container);
        break;
    case MainTab::Chats:
        refreshChats(container);
        break;
    }
}

} // namespace melodeck
