/*
 * Brings the main screen to the place that a notification, a chat attachment or a home card asks
 * for. An opener typically either pushes a page, on a small layout, or changes the screen's fields
 * through update() so that a tab shows the target. Notification commands wait for a frame, are
 * consumed, and are then dispatched by destination type. The coroutines hold guarded pointers to
 * the screen and the registry and check them again after waiting, since either may be gone by
 * then. Missing ids and failed loads mostly end in a more general view, such as the notifications
 * or a list.
 */
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "localization/translator.h"
#include "models/api/song_response.h"
#include "shell/main_screen/main_screen_state.h"
#include "shell/main_screen/organization_data.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/account_port.h"
#include "shell/ports/chat_screens_port.h"
#include "shell/ports/import_port.h"
#include "shell/ports/live_sessions_port.h"
#include "shell/ports/organization_screens_port.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/song_editor_port.h"
#include "shell/ports/song_library_port.h"
#include "shell/ports/song_screens_port.h"
#include "shell/ports/song_viewer_port.h"
#include "shell/ports/songbook_screens_port.h"

#include "core/qml_ids.h"
#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Type = NotificationTapDestination::Type;

} // namespace

// Notification commands.

void MainScreenState::scheduleNotificationTapCommand(const NotificationTapCommand &command)
{
    // The id is stored before the callback runs, so the same command delivered twice is scheduled
    // once. openOrganizationMembersFromNotification() also compares with it to notice that a newer
    // command has arrived.
    if (!registry() || command.id == m_lastNotificationCommandId)
        return;
    m_lastNotificationCommandId = command.id;
    // The screen can be destroyed before the frame ends, so the callback holds a guarded pointer
    // and checks it first.
    QPointer<MainScreenState> self(this);
    registry()->scheduler().afterFrame([self, command] {
        if (!self || !self->registry())
            return;
        ProviderContainer &container = *self->registry();
        // Only a command the channel still holds is handled: one replaced or cleared (as at
        // sign-out) meanwhile is dropped.
        if (!container.read(notificationsPortProvider).consumeTapCommand(container, command.id))
            return;
        self->handleNotificationTapCommand(command);
    });
}

void MainScreenState::handleNotificationTapCommand(const NotificationTapCommand &command)
{
    const NotificationTapDestination &destination = command.destination;
    const std::optional<qint64> id = destination.id;
    ProviderContainer &container = *registry();
    switch (destination.type) {
    case Type::Notifications:
        openNotificationsEntryPoint();
        return;
    case Type::Announcements:
        openAnnouncementFromNotification(id);
        return;
    case Type::AnnouncementContent:
        // The command has already been consumed here, so without an id it ends with no view
        // opened.
        if (!id)
            return;
        // The announcement is revealed in the port before the notifications open on their
        // announcements tab.
        container.read(notificationsPortProvider).revealAnnouncement(container, *id);
        openNotificationsEntryPoint(true);
        return;
    case Type::Imports:
        if (id) {
            // The notification's id is needed as well as the import's, because
            // openImportAttention() hands both to the import port. If either is missing, the
            // import history opens instead.
            const auto notification =
                container.read(notificationsPortProvider).notificationForImport(container, *id);
            if (notification) {
                openImportAttention(*id, *notification);
                return;
            }
        }
        openImportsEntryPoint();
        return;
    case Type::Account:
        // An empty section opens the profile. Other names go to openAnnouncementAccountSection(),
        // which knows "notifications" and treats the rest as the profile.
        if (destination.accountSection == u"organizations"_s) {
            revealMainRoute();
            openOrganizationsWorkspace();
        } else if (destination.accountSection.isEmpty()) {
            openAccountWorkspace();
        } else {
            openAnnouncementAccountSection(destination.accountSection);
        }
        return;
    case Type::OrganizationInvitation:
    case Type::OrganizationMembers:
        // Both types need an organisation and share one path; they differ only in the last
        // argument, which allows a search for a matching invitation.
        if (!destination.organizationId) {
            revealMainRoute();
            openOrganizationsWorkspace();
            return;
        }
        // The task is not awaited: this method returns when the coroutine first suspends. The
        // command id goes along so that the coroutine can stop once a newer command takes over.
        openOrganizationMembersFromNotification(*destination.organizationId, command.id,
                                                destination.type == Type::OrganizationInvitation);
        return;
    case Type::Song:
        id ? openSongByIdEntryPoint(*id) : openNotificationsEntryPoint();
        return;
    case Type::Songs:
        // The filter is set before the tab opens. An absent id is passed on as it is.
        container.read(songLibraryPortProvider).setOrganizationFilter(container, id);
        update([](MainScreenFields &f) { f.openExternally(MainTab::Songs); });
        return;
    case Type::Songbook:
        id ? openDashboardSongbookById(*id) : openNotificationsEntryPoint();
        return;
    case Type::Sets:
        update([](MainScreenFields &f) { f.openExternally(MainTab::Sets); });
        return;
    case Type::Setlist:
        id ? openDashboardSetById(*id) : openNotificationsEntryPoint();
        return;
    case Type::LiveSetlist:
        id ? openLiveSetlistById(*id) : openNotificationsEntryPoint();
        return;
    case Type::ConversationChat:
        openConversationChatEntryPoint(destination);
        return;
    }
}

void MainScreenState::handleChatAttachmentNavigationCommand(const ChatAttachment &attachment)
{
    // Attachments use the same openers as notification taps, so a song from a chat also becomes a
    // page on a phone and a pending song on a wider layout.
    switch (attachment.type) {
    case ChatAttachment::Type::Song:
        openSongByIdEntryPoint(attachment.targetId);
        return;
    case ChatAttachment::Type::Songbook:
        openDashboardSongbookById(attachment.targetId);
        return;
    case ChatAttachment::Type::Setlist:
        openDashboardSetById(attachment.targetId);
        return;
    }
}

// Notifications and imports.

void MainScreenState::openNotificationsEntryPoint(bool announcements)
{
    if (!registry())
        return;
    const NotificationsPort notifications = registry()->read(notificationsPortProvider);
    // Tab choice and refresh come before the view opens and apply to both the phone page and the
    // workspace.
    if (announcements) {
        notifications.showAnnouncementsTab(*registry());
        notifications.refreshAnnouncements(*registry());
    }
    if (isPhoneSized())
        push(notifications.phoneScreen);
    else
        openNotificationsWorkspace();
}

void MainScreenState::openNotificationsWorkspace()
{
    // The check runs before update() shows the tab, so it tells whether the tab had been visited
    // before this request. Only a tab visited earlier is hydrated.
    if (m_fields.visitedTabs.contains(static_cast<int>(MainTab::Notifications)))
        hydrateTab(static_cast<int>(MainTab::Notifications));
    update([](MainScreenFields &f) {
        f.clearDashboardSelections();
        f.show(MainTab::Notifications);
    });
}

void MainScreenState::openMobileNotificationsScreen()
{
    if (registry())
        push(registry()->read(notificationsPortProvider).phoneScreen);
}

void MainScreenState::openImportsEntryPoint()
{
    if (!registry())
        return;
    // The history page takes an import id; -1 is passed here where openImportAttention() passes a
    // real one.
    if (isPhoneSized())
        push(registry()->read(importPortProvider).historyScreen, {{u"importId"_s, -1}});
    else
        selectTab(static_cast<int>(MainTab::Import));
}

void MainScreenState::openImportAttention(qint64 importId, qint64 notificationId)
{
    // The lambda takes its values as parameters instead of capturing them: parameters are copied
    // into the coroutine's frame, whereas captures would die with the temporary lambda while the
    // coroutine still waits for the page.
    [](QPointer<MainScreenState> self, qint64 importId, qint64 notificationId) -> QCoro::Task<> {
        ProviderContainer &container = *self->registry();
        const ImportPort imports = container.read(importPortProvider);
        const ImportAttention attention = imports.importAttention(container, importId);
        // A settled import has no results to go through, so it is settled together with its
        // notification and the history opens at that import.
        if (attention.settled) {
            imports.settleImportAttention(container, importId, notificationId);
            self->push(imports.historyScreen, {{u"importId"_s, importId}});
            co_return;
        }
        const QString title = attention.batchName.isEmpty()
                                  ? Tr::t(u"dashboard.attention_import_title"_s)
                                  : attention.batchName;
        // On a wider layout the results belong to the songs tab, so there is no page whose closing
        // must be awaited and the coroutine ends here.
        if (!self->isPhoneSized()) {
            self->openDashboardImportResults(importId, title, notificationId);
            co_return;
        }
        QPointer<QObject> page =
            self->push(imports.resultsScreen, {{u"importId"_s, importId},
                                               {u"importName"_s, title},
                                               {u"notificationId"_s, notificationId}});
        // The coroutine sleeps until the results page is destroyed, and only then closes the
        // review. If no page came back, it closes the review at once. The screen may have gone in
        // the meantime, hence the new check of self and its registry.
        if (page)
            co_await qCoro(page.data(), &QObject::destroyed);
        if (self && self->registry())
            imports.closeImportReview(*self->registry());
    }(this, importId, notificationId);
}

void MainScreenState::openDashboardImportResults(qint64 importId, const QString &importName,
                                                 qint64 notificationId)
{
    update([&](MainScreenFields &f) {
        // The counter makes a repeated request visible: opening import 7 twice leaves the pending
        // id at 7, but the signal still changes.
        ++f.importResultsSignal;
        f.pendingImportId = importId;
        f.pendingImportName = importName;
        f.pendingImportNotificationId = notificationId;
        f.clearDashboardSelections();
        f.show(MainTab::Songs);
    });
}

// Songs, songbooks and set lists.

void MainScreenState::openSongByIdEntryPoint(qint64 songId)
{
    if (!registry())
        return;
    if (isPhoneSized()) {
        push(registry()->read(songViewerPortProvider).songScreen, {{u"songId"_s, songId}});
        return;
    }
    // On a wider layout no page is pushed: the songs tab opens and the id waits in the fields.
    // Both changes are made in one update() call.
    update([&](MainScreenFields &f) {
        f.openExternally(MainTab::Songs);
        f.pendingSongId = songId;
    });
}

void MainScreenState::openSongbookEntryPoint(const SongbookResponse &songbook)
{
    if (!registry())
        return;
    if (isPhoneSized()) {
        push(registry()->read(songbookScreensPortProvider).songbookScreen,
             {{u"songbookId"_s, songbook.id()}, {u"songbook"_s, QVariant::fromValue(songbook)}});
        return;
    }
    update([&](MainScreenFields &f) {
        f.openExternally(MainTab::Songbooks);
        f.pendingSongbook = songbook;
    });
}

// A songbook that is already loaded opens without a request; otherwise it is fetched, and a failed
// fetch leads to the songbooks tab. From there openSongbookEntryPoint() chooses between page and
// tab.
QCoro::Task<void> MainScreenState::openSongbookById(qint64 songbookId)
{
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // The port is kept as a local copy, so it stays in the coroutine's frame while the fetch runs.
    const SongLibraryPort library = container->read(songLibraryPortProvider);
    std::optional<SongbookResponse> songbook = library.loadedSongbook(*container, songbookId);
    if (!songbook) {
        try {
            songbook = co_await library.fetchSongbook(*container, songbookId);
        } catch (...) {
            if (self)
                self->update([](MainScreenFields &f) { f.openExternally(MainTab::Songbooks); });
            co_return;
        }
        // Only the screen is checked, because openSongbookEntryPoint() checks the registry itself.
        if (!self)
            co_return;
    }
    openSongbookEntryPoint(*songbook);
}

void MainScreenState::openDashboardSet(const SetlistResponse &setlist)
{
    // The record is stored beside its id, unlike in openDashboardSetById(), which has only the id
    // to give.
    update([&](MainScreenFields &f) {
        f.openExternally(MainTab::Sets);
        f.pendingSetlistId = setlist.id();
        f.pendingSetlist = setlist;
    });
}

void MainScreenState::openDashboardSetById(qint64 setlistId)
{
    update([&](MainScreenFields &f) {
        f.openExternally(MainTab::Sets);
        f.pendingSetlistId = setlistId;
    });
}

void MainScreenState::openHomeSong(const QVariant &song)
{
    // The home passes its record in a variant. Only the id is used from it, and a variant of
    // another type is ignored.
    if (song.canConvert<SongResponse>())
        openSongByIdEntryPoint(song.value<SongResponse>().id());
}

void MainScreenState::openHomeSet(const QVariant &setlist)
{
    if (setlist.canConvert<SetlistResponse>())
        openDashboardSet(setlist.value<SetlistResponse>());
}

void MainScreenState::openHomeSongbook(const QVariant &songbook)
{
    if (songbook.canConvert<SongbookResponse>())
        openSongbookEntryPoint(songbook.value<SongbookResponse>());
}

void MainScreenState::openHomeAttentionNotification(const QVariant &notification)
{
    if (!registry())
        return;
    // The port turns the home's variant into a notification; if it returns none, the tap has no
    // effect.
    const auto tapped = registry()
                            ->read(notificationsPortProvider)
                            .homeAttentionNotification(*registry(), notification);
    if (tapped)
        onHomeAttentionNotificationTap(*tapped);
}

// Joins the live session of a set list when the user may take part and a session exists.
// Otherwise, and on an exception, the set list opens in its tab, so the tap still leads to the
// set.
QCoro::Task<void> MainScreenState::openLiveSetlist(qint64 setlistId)
{
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // It can run at any point after a wait, so it checks the screen first and does nothing once
    // that is gone.
    const auto fallBack = [&] {
        if (self)
            self->openDashboardSetById(setlistId);
    };
    try {
        const SetlistsPort setlists = container->read(setlistsPortProvider);
        const SetlistDetailResponse detail = co_await setlists.loadDetail(*container, setlistId);
        if (!self || !container)
            co_return;
        // The user may not be loaded yet. The id then stays empty, and only the organisation check
        // below can allow joining.
        std::optional<qint64> userId;
        if (const auto user = container->read(userMeProvider); user.hasValue() && user.value())
            userId = user.value()->id();
        // The owner and the participants are known from the loaded detail, so they are tested
        // first.
        bool mayJoin = userId && (detail.userId() == *userId ||
                                  std::ranges::any_of(detail.participants(), [&](const auto &p) {
                                      return p.userId() == *userId;
                                  }));
        // The organisation's editing right needs another wait, so it is asked for only when the
        // detail did not already settle the matter. Personal set lists skip it.
        if (!mayJoin && detail.organizationId())
            mayJoin = co_await canEditSetlists(*container, *detail.organizationId());
        if (!self || !container)
            co_return;
        if (!mayJoin) {
            fallBack();
            co_return;
        }
        // The session is refreshed instead of taken from what was loaded, because it may have
        // ended since the notification was sent. Without one the ordinary set list opens.
        const auto session = co_await container->read(liveSessionsPortProvider)
                                 .refreshLiveSession(*container, setlistId);
        if (!self || !container)
            co_return;
        if (!session) {
            fallBack();
            co_return;
        }
        // A false result is treated like a failure and opens the ordinary set list.
        if (!co_await setlists.openLivePerformance(*container, detail, *session))
            fallBack();
    } catch (...) {
        fallBack();
    }
}

// Chats.

QCoro::Task<void>
MainScreenState::openConversationChatEntryPoint(NotificationTapDestination destination)
{
    // The destination is a parameter by value, so it lives in the coroutine's frame even after the
    // command it came from is gone.
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    if (!destination.id) {
        openNotificationsEntryPoint();
        co_return;
    }
    std::optional<ConversationSummary> conversation;
    try {
        conversation = co_await container->read(chatPortProvider)
                           .refreshConversation(*container, *destination.id);
    } catch (...) {
        // The exception is reported but does not end the method: the conversation stays empty, so
        // the notifications open below, together with the toast.
        if (self && container)
            container->notifier(appToastProvider)
                .showErrorToast(buildApiErrorMessage(std::current_exception(),
                                                     Tr::t(u"chat.load_error"_s), appTextLookup()));
    }
    if (!self || !container)
        co_return;
    if (!conversation) {
        openNotificationsEntryPoint();
        co_return;
    }
    // The first title that is not blank wins: the conversation's own, then the one from the
    // notification, then a general label. A title of spaces counts as blank because it is trimmed
    // first.
    QString title = conversation->title.trimmed();
    if (title.isEmpty())
        title = destination.conversationTitle.trimmed();
    if (title.isEmpty())
        title = Tr::t(u"chat.title"_s);
    // The workspace gets ids only. The title worked out above matters just for the phone page,
    // which takes it as its fallback title.
    if (!isPhoneSized()) {
        openChatsWorkspace(conversation->setlistId, conversation->id, destination.messageId);
        co_return;
    }
    conversation->title = title;
    pushPhoneConversation(*conversation, destination.messageId);
}

void MainScreenState::pushPhoneConversation(const ConversationSummary &conversation,
                                            std::optional<qint64> focusMessageId)
{
    if (!registry())
        return;
    // The page gets the conversation's known details along with its id, and its route is named
    // from that id. Ids that may be absent go through idToVariant() because the arguments are
    // variants.
    registry()
        ->read(shellNavigatorProvider)
        ->pushNamed(registry()->read(chatScreensPortProvider).conversationScreen,
                    {{u"conversationId"_s, conversation.id},
                     {u"conversationType"_s, conversation.type},
                     {u"setlistId"_s, idToVariant(conversation.setlistId)},
                     {u"organizationId"_s, idToVariant(conversation.organizationId)},
                     {u"fallbackTitle"_s, conversation.title},
                     {u"fallbackDirectMessageAvailable"_s, conversation.directMessageAvailable},
                     {u"focusMessageId"_s, idToVariant(focusMessageId)}},
                    chatConversationRouteName(conversation.id));
}

void MainScreenState::openChatsWorkspace(std::optional<qint64> setlistId,
                                         std::optional<qint64> conversationId,
                                         std::optional<qint64> focusMessageId,
                                         std::optional<ChatAttachment> attachment)
{
    // Chats are hydrated on each call, without the visited check that the notifications and
    // account workspaces make.
    hydrateTab(static_cast<int>(MainTab::Chats));
    update([&](MainScreenFields &f) {
        f.clearDashboardSelections();
        // Without an attachment, a set list or a conversation, the chat target stays as it was and
        // the tab is merely shown. A message id alone does not count as a target.
        if (!attachment) {
            if (setlistId || conversationId) {
                f.chatSetlistId = setlistId;
                f.chatConversationId = conversationId;
                f.chatFocusMessageId = focusMessageId;
                ++f.chatTargetSignal;
            }
        } else {
            // An attachment has no conversation yet, so an earlier target is cleared. Both
            // counters rise, so that the new attachment and the cleared target are each noticed
            // even if the values equal the previous ones.
            f.chatSetlistId.reset();
            f.chatConversationId.reset();
            f.chatFocusMessageId.reset();
            f.chatAttachment = attachment;
            ++f.chatAttachmentSignal;
            ++f.chatTargetSignal;
        }
        f.show(MainTab::Chats);
    });
}

void MainScreenState::openMobileChatThreadsScreen()
{
    if (registry())
        registry()
            ->read(shellNavigatorProvider)
            ->pushNamed(registry()->read(chatScreensPortProvider).threadsScreen, {},
                        chatThreadsRouteName());
}

// Account and organisations.

void MainScreenState::openAccountWorkspace()
{
    if (m_fields.visitedTabs.contains(static_cast<int>(MainTab::Account)))
        hydrateTab(static_cast<int>(MainTab::Account));
    // Selections are cleared and the section is requested before the tab is shown, all in one
    // update() call.
    update([](MainScreenFields &f) {
        f.clearDashboardSelections();
        f.requestAccountSection(u"profile"_s);
        f.show(MainTab::Account);
    });
}

void MainScreenState::openAnnouncementAccountSection(const QString &section)
{
    if (!registry())
        return;
    // On a phone "notifications" opens the settings page at its "preferences" section. Elsewhere
    // the account tab opens, where a name other than "notifications" falls back to "profile".
    const bool notifications = section == u"notifications"_s;
    if (notifications && isPhoneSized()) {
        push(registry()->read(accountPortProvider).settingsScreen,
             {{u"section"_s, u"preferences"_s}});
        return;
    }
    update([&](MainScreenFields &f) {
        f.clearDashboardSelections();
        f.requestAccountSection(notifications ? u"notifications"_s : u"profile"_s);
        f.show(MainTab::Account);
    });
}

void MainScreenState::openOrganizationsWorkspace(std::optional<qint64> invitationId)
{
    if (m_fields.visitedTabs.contains(static_cast<int>(MainTab::Account)))
        hydrateTab(static_cast<int>(MainTab::Account));
    // A compact layout gets its own page and the fields stay untouched.
    if (isCompact()) {
        openMobileAccountSection(u"organizations"_s, invitationId);
        return;
    }
    update([&](MainScreenFields &f) {
        f.clearDashboardSelections();
        f.requestAccountSection(u"organizations"_s);
        // This is assigned even when no invitation is given, so an id left by an earlier call does
        // not remain selected.
        f.accountInvitationId = invitationId;
        f.show(MainTab::Account);
    });
}

void MainScreenState::openMobileAccountSection(const QString &section,
                                               std::optional<qint64> invitationId,
                                               bool openOrganizationMembers,
                                               std::optional<qint64> organizationId)
{
    if (!registry())
        return;
    // This page stands apart from the account tab, so it is given a fixed signal of 0 and is
    // active from the start. The route name is built from the section, the organisation and the
    // members flag; the invitation is not part of it.
    registry()
        ->read(shellNavigatorProvider)
        ->pushNamed(registry()->read(accountPortProvider).workspace,
                    {{u"section"_s, section},
                     {u"sectionSignal"_s, 0},
                     {u"active"_s, true},
                     {u"organizationId"_s, idToVariant(organizationId)},
                     {u"openOrganizationMembers"_s, openOrganizationMembers},
                     {u"invitationId"_s, idToVariant(invitationId)},
                     {u"standAlone"_s, true}},
                    accountRouteName({section, organizationId, openOrganizationMembers}));
}

void MainScreenState::openHomeOrganization(qint64 organizationId)
{
    if (!registry())
        return;
    // On a compact layout the organisation opens directly as its own page, at its overview,
    // instead of through the account section.
    if (isCompact()) {
        push(registry()->read(organizationScreensPortProvider).organizationScreen,
             {{u"organizationId"_s, organizationId},
              {u"embedded"_s, false},
              {u"section"_s, u"overview"_s},
              {u"closesOnAccessLoss"_s, true}});
        return;
    }
    if (m_fields.visitedTabs.contains(static_cast<int>(MainTab::Account)))
        hydrateTab(static_cast<int>(MainTab::Account));
    update([&](MainScreenFields &f) {
        f.clearDashboardSelections();
        f.requestAccountSection(u"organizations"_s);
        f.accountOrganizationId = organizationId;
        // The flag is reset because an earlier members notification may have left it true, and the
        // organisation would then be requested with its members open.
        f.accountOpenOrganizationMembers = false;
        f.show(MainTab::Account);
    });
}

// Tries three places in turn: the organisation's members if the user belongs to it, a pending
// invitation to it if the notification was one, and last the general organisations view. After
// each wait it stops if a newer command has come.
QCoro::Task<void> MainScreenState::openOrganizationMembersFromNotification(qint64 organizationId,
                                                                           int commandId,
                                                                           bool invitation)
{
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    // A newer notification command wins over this one.
    const auto current = [&] {
        return self && container && self->m_lastNotificationCommandId == commandId;
    };
    // It uses self without a check of its own, so it may be called only directly after current()
    // has returned true.
    const auto openOrganization = [&] {
        self->revealMainRoute();
        if (self->isCompact()) {
            self->openMobileAccountSection(u"organizations"_s, std::nullopt, true, organizationId);
            return;
        }
        self->update([&](MainScreenFields &f) {
            f.clearDashboardSelections();
            f.requestAccountSection(u"organizations"_s);
            f.accountOrganizationId = organizationId;
            f.accountOpenOrganizationMembers = true;
            f.show(MainTab::Account);
        });
    };
    try {
        // The organisations are refreshed first, because the notification may concern a membership
        // that the loaded list does not have yet.
        const QList<OrganizationResponse> organizations = co_await refreshOrganizations(*container);
        if (!current())
            co_return;
        const bool listed = std::ranges::any_of(
            organizations, [&](const auto &o) { return o.id() == organizationId; });
        if (listed) {
            // The stored members are discarded before the question is asked, so the answer does
            // not rest on an old list.
            discardOrganizationMembers(*container, organizationId);
            const bool member = co_await isOwnerOrMember(*container, organizationId);
            if (!current())
                co_return;
            if (member) {
                openOrganization();
                co_return;
            }
        }
        // This is also reached when the organisation is listed but the user turned out not to be
        // an owner or member.
        if (invitation) {
            const QList<InvitationResponse> invitations =
                co_await container->notifier(userInvitationsProvider).refresh();
            if (!current())
                co_return;
            const auto found = std::ranges::find_if(
                invitations, [&](const auto &i) { return i.organizationId() == organizationId; });
            if (found != invitations.end()) {
                self->revealMainRoute();
                // The invitation's own id is passed on, not the organisation's, so that the
                // workspace can point at that invitation.
                self->openOrganizationsWorkspace(found->id());
                co_return;
            }
        }
        self->revealMainRoute();
        self->openOrganizationsWorkspace();
    } catch (...) {
        // A failure that belongs to an outdated command stays silent: it neither moves the screen
        // nor shows a toast over the newer one's result.
        if (!current())
            co_return;
        self->revealMainRoute();
        self->openOrganizationsWorkspace();
        container->notifier(appToastProvider)
            .showErrorToast(apiFailureMessage(std::current_exception()));
    }
}

QCoro::Task<void>
MainScreenState::openAnnouncementFromNotification(std::optional<qint64> announcementId)
{
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // It stays false if the port throws, so a failure and an announcement that was not opened both
    // lead to the announcements tab.
    bool opened = false;
    try {
        opened = co_await container->read(notificationsPortProvider)
                     .openAnnouncement(*container, announcementId);
    } catch (...) {
    }
    if (self && !opened)
        self->openNotificationsEntryPoint(true);
}

QCoro::Task<void>
MainScreenState::onHomeAttentionNotificationTap(HomeAttentionNotification notification)
{
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // Import problems take the import path and are not marked read here; the notification's id
    // goes along for openImportAttention() to use.
    if (notification.importIssue && notification.importId) {
        openImportAttention(*notification.importId, notification.id);
        co_return;
    }
    const NotificationsPort notifications = container->read(notificationsPortProvider);
    // Marking as read comes first and must succeed: on failure a toast appears and the destination
    // is not opened.
    try {
        co_await notifications.markRead(*container, notification.id);
    } catch (...) {
        if (self && container)
            container->notifier(appToastProvider)
                .showErrorToast(buildApiErrorMessage(
                    std::current_exception(), Tr::t(u"notifications_workspace.mark_read_failed"_s),
                    appTextLookup()));
        co_return;
    }
    if (self && container)
        notifications.dispatch(*container, notification.destination);
}

// Creating songs from the homes.

QCoro::Task<void> MainScreenState::writeSong()
{
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const QList<OrganizationResponse> organizations =
        co_await editableSongOrganizations(*container);
    if (!self || !container)
        co_return;
    // Without an organisation the user may edit, there is nothing to choose, so the picker is
    // skipped and the editor opens with no target.
    std::optional<qint64> target;
    if (!organizations.isEmpty()) {
        const auto chosen = co_await container->read(importPortProvider)
                                .showImportTargetPicker(*container, organizations);
        // No answer from the picker ends the method without opening the editor, as does the loss
        // of the screen or the registry while it was open.
        if (!chosen || !self || !container)
            co_return;
        target = *chosen;
    }
    co_await container->read(songEditorPortProvider)
        .openSongEditor(*container, SongEditRequest{std::nullopt, std::nullopt, target});
}

// Shows the dialog for adding a song and follows its choice, to the editor for a song written by
// hand or to the matching import action. A dialog closed without a choice ends it.
QCoro::Task<void> MainScreenState::addSong()
{
    QPointer<MainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const QList<OrganizationResponse> organizations =
        co_await editableSongOrganizations(*container);
    if (!self || !container)
        co_return;
    // The library's current organisation filter is handed to the dialog together with the
    // organisations the user may edit.
    const auto filter = container->read(songLibraryPortProvider).organizationFilter(*container);
    const auto choice = co_await container->read(songScreensPortProvider)
                            .showAddSongDialog(*container, organizations, filter);
    if (!choice || !self || !container)
        co_return;
    using Mode = AddSongChoice::Mode;
    static const std::map<Mode, SongImportAction> actions{
        {Mode::Text, SongImportAction::Text},
        {Mode::Camera, SongImportAction::Camera},
        {Mode::Gallery, SongImportAction::Gallery},
        {Mode::Document, SongImportAction::Document}};
    // Manual has no entry in the table above, and at() throws for a missing key, so this mode must
    // be handled before the lookup below. A new mode needs either a table entry or its own branch.
    if (choice->mode == Mode::Manual) {
        co_await container->read(songEditorPortProvider)
            .openSongEditor(*container,
                            SongEditRequest{std::nullopt, std::nullopt, choice->organizationId});
        co_return;
    }
    const ImportPort imports = container->read(importPortProvider);
    auto importing =
        imports.runSongImportAction(*container, actions.at(choice->mode), choice->organizationId);
    co_await importing;
}

// Closes the pages above the main screen. Callers use it before they change a tab, since the
// change would otherwise happen beneath a page that still covers it.
void MainScreenState::revealMainRoute()
{
    if (registry())
        registry()->read(shellNavigatorProvider)->popToFirst();
}

} // namespace melodeck
