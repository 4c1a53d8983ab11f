/*
 * Keeps the state behind the main screen's tabs and turns outside events (notification taps,
 * commands, deep links, lifecycle changes, lost organisation access) into changes of one
 * MainScreenFields value. The field changes made here go through update(), which applies a
 * callback and then emits changed(), so request data and its signal counter reach the tabs
 * together. Badges, user data and window facts are kept beside the fields and have their own
 * change signals. attached() wires up the listeners once a registry exists. On a layout switch,
 * open content moves between pages pushed by the navigator and selections held in the fields.
 */
#include "shell/main_screen/main_screen_state.h"

#include "features/auth/application/auth_screen_hooks.h"
#include "features/auth/application/user_me_notifier.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "platform_providers.h"
#include "shell/deep_links/deep_link_notifier.h"
#include "shell/main_screen/organization_data.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/main_screen/tab_hydration.h"
#include "shell/main_screen/tab_preparation.h"
#include "shell/ports/account_port.h"
#include "shell/ports/chat_screens_port.h"
#include "shell/ports/dashboards_port.h"
#include "shell/ports/import_port.h"
#include "shell/ports/live_sessions_port.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/song_library_port.h"
#include "shell/ports/song_screens_port.h"
#include "shell/ports/songbook_screens_port.h"
#include "shell/size_classes.h"

#include <QQmlEngine>
#include <utility>

using namespace Qt::StringLiterals;

namespace melodeck {

// Undoes what attached() set up. The subscriptions go first because their callbacks capture this,
// and the registry may be absent if the state was never attached.
MainScreenState::~MainScreenState()
{
    m_subscriptions.clear();
    if (m_lifecycle)
        QObject::disconnect(m_lifecycle.get(), nullptr, this, nullptr);
    if (registry())
        registry()->read(liveSessionsPortProvider).disconnectForeground(*registry());
}

// The order matters: the access-loss sequence is recorded before subscribe(), so a notice held
// from earlier is not handled as new, and the badges and user are read before changed() is
// emitted, so the screen's first values are in place.
void MainScreenState::attached()
{
    ProviderContainer &container = *registry();
    m_lifecycle = container.read(appLifecycleProvider);
    connect(m_lifecycle.get(), &AppLifecycle::stateChanged, this, &MainScreenState::onLifecycle);
    const LiveSessionsPort live = container.read(liveSessionsPortProvider);
    live.startLifecycleCoordinator(container);
    live.connectForeground(container);
    // The notice already held when the screen starts is not its own.
    if (const auto held = container.read(organizationAccessLossProvider))
        m_lastAccessLossSequence = held->sequence;
    subscribe();
    readBadges();
    readUser();
    Q_EMIT changed();
    // Tests whether a layout has been given, not which one: a stored false (phone) still starts
    // the preparation. Without a value, prepareTabScreens() starts it later.
    if (m_preparedLayout)
        startTabPreparation();
    container.read(splashRemoverProvider)();
    QPointer<MainScreenState> self(this);
    // Reads the link state itself, which covers a link that was pending before the subscription.
    // If the listener has already handled it, the sequence check in handlePendingDeepLink() drops
    // it. The QPointer guards against the state being destroyed before the posted call runs.
    container.scheduler().post([self] {
        if (self && self->registry())
            self->handlePendingDeepLink(self->registry()->read(deepLinkProvider));
    });
}

void MainScreenState::subscribe()
{
    ProviderContainer &container = *registry();
    m_subscriptions.push_back(container.listen(
        notificationTapCommandProvider,
        [this](const auto &, const std::optional<NotificationTapCommand> &command) {
            if (command)
                scheduleNotificationTapCommand(*command);
        },
        true));
    m_subscriptions.push_back(container.listen(
        chatWorkspaceCommandProvider, [this](const auto &previous, const auto &next) {
            // A command counts once per id: after id 7, another state with id 7 is ignored and id
            // 8 is handled. An emptied command is ignored too.
            if (!next || (previous && *previous && (*previous)->id == next->id))
                return;
            // Pages pushed over the main screen are closed before the workspace opens, as they
            // would otherwise still cover it.
            if (registry())
                registry()->read(shellNavigatorProvider)->popToFirst();
            openChatsWorkspace(std::nullopt, next->conversationId);
        }));
    m_subscriptions.push_back(container.listen(
        chatAttachmentCommandProvider, [this](const auto &previous, const auto &next) {
            if (!next || (previous && *previous && (*previous)->id == next->id))
                return;
            handleChatAttachmentNavigationCommand(next->attachment);
        }));
    m_subscriptions.push_back(
        container.listen(importedSongsRequestProvider, [this](const auto &previous,
                                                              const ImportedSongsRequest &next) {
            // Counter 0 means no request has been made yet, and an unchanged counter means this
            // one was already handled.
            if (next.counter == 0 || (previous && previous->counter == next.counter))
                return;
            // The library is told which view to show before the tab changes, so the Songs tab
            // comes up with the imported songs already chosen.
            registry()
                ->read(songLibraryPortProvider)
                .showImportedSongsView(*registry(), next.organizationId);
            selectTab(static_cast<int>(MainTab::Songs));
        }));
    m_subscriptions.push_back(
        container.listen(organizationAccessLossProvider, [this](const auto &, const auto &next) {
            if (next)
                handleOrganizationAccessLoss(*next);
        }));
    m_subscriptions.push_back(
        container.listen(deepLinkProvider, [this](const auto &, const DeepLinkState &next) {
            handlePendingDeepLink(next);
        }));
    m_subscriptions.push_back(
        container.listen(userMeProvider, [this](const auto &, const auto &) { readUser(); }));
    m_subscriptions.push_back(
        container.listen(inboxUnseenCountProvider, [this](const auto &, int) { readBadges(); }));
    m_subscriptions.push_back(
        container.listen(chatUnreadCountProvider, [this](const auto &, int) { readBadges(); }));
}

// Either count changing leads here, and both are read again, so one badgesChanged() covers the
// pair.
void MainScreenState::readBadges()
{
    if (!registry())
        return;
    m_notificationCount = registry()->read(inboxUnseenCountProvider);
    m_chatUnreadCount = registry()->read(chatUnreadCountProvider);
    Q_EMIT badgesChanged();
}

void MainScreenState::readUser()
{
    if (!registry())
        return;
    const auto state = registry()->read(userMeProvider);
    // Two cases end as not loaded: the provider has no value yet, or its value holds no user. The
    // map then has only the "loaded" key, so readers must check that before using the others.
    if (!state.hasValue() || !state.value()) {
        m_user = {{u"loaded"_s, false}};
    } else {
        const UserResponse &user = *state.value();
        m_user = {
            {u"loaded"_s, true},
            {u"firstName"_s, user.firstName().value_or(QString())},
            {u"lastName"_s, user.lastName().value_or(QString())},
            {u"email"_s, user.email().value_or(QString())},
            {u"photoUrl"_s, user.profilePhotoUrl().value_or(QString())},
            {u"theme"_s, user.appSettings() ? user.appSettings()->appThemeIndex() : QString()}};
    }
    Q_EMIT userChanged();
}

// The single path for changing m_fields. A callback may alter several fields, and changed()
// follows once after all of them.
void MainScreenState::update(const std::function<void(MainScreenFields &)> &change)
{
    const int sets = static_cast<int>(MainTab::Sets);
    // Taken before the callback runs, since the callback may add the tab. With visitedTabs {0},
    // selecting Sets (2) hydrates it here. On a later selection selectTab() does so and this check
    // stays false, so one selection does not load twice.
    const bool setsVisited = m_fields.visitedTabs.contains(sets);
    change(m_fields);
    // The home may have loaded the set lists long before: the tab's first visit shows them as
    // they are now. Asked before the screen is built, so it finds the load under way.
    if (!setsVisited && m_fields.visitedTabs.contains(sets))
        hydrateTab(sets);
    Q_EMIT changed();
}

void MainScreenState::setWindowSize(double width, double height)
{
    m_windowWidth = width;
    m_windowHeight = height;
    Q_EMIT windowChanged();
}

// False means a page lies over the main screen. showLargePagesInPhoneForm() and
// showCoveredSetInPhoneForm() depend on it to decide whether a set can be opened now.
void MainScreenState::setTopRoute(bool topRoute)
{
    m_topRoute = topRoute;
    Q_EMIT windowChanged();
}

bool MainScreenState::isPhoneSized() const
{
    return ShellLayout::isPhoneSized(m_windowWidth, m_windowHeight);
}

// Looks at the width only, while isPhoneSized() also takes the height, so the two can disagree for
// the same window.
bool MainScreenState::isCompact() const
{
    return ShellLayout::sizeClass(m_windowWidth) == ShellLayout::Compact;
}

QVariantList MainScreenState::visitedTabs() const
{
    QVariantList tabs;
    for (int tab : m_fields.visitedTabs)
        tabs.append(tab);
    return tabs;
}

// With no set pending this is an invalid QVariant, which QML sees as undefined.
QVariant MainScreenState::pendingSetlist() const
{
    return m_fields.pendingSetlist ? QVariant::fromValue(*m_fields.pendingSetlist) : QVariant();
}

QVariant MainScreenState::pendingSongbook() const
{
    return m_fields.pendingSongbook ? QVariant::fromValue(*m_fields.pendingSongbook) : QVariant();
}

QVariantMap MainScreenState::chatAttachment() const
{
    return m_fields.chatAttachment ? m_fields.chatAttachment->toVariant() : QVariantMap();
}

// Account and Import have one screen for both layouts, so large makes no difference to them. An
// index outside the tabs, or a state without a registry, gives an empty URL, which
// startTabPreparation() skips.
QUrl MainScreenState::tabScreen(int index, bool large) const
{
    if (!registry())
        return {};
    ProviderContainer &container = *registry();
    switch (static_cast<MainTab>(index)) {
    case MainTab::Home: {
        const TabScreens home = container.read(homeScreensPortProvider);
        return large ? home.large : home.phone;
    }
    case MainTab::Songs: {
        const TabScreens tab = container.read(songScreensPortProvider).tab;
        return large ? tab.large : tab.phone;
    }
    case MainTab::Sets: {
        const TabScreens tab = container.read(setlistsPortProvider).tab;
        return large ? tab.large : tab.phone;
    }
    case MainTab::Songbooks: {
        const TabScreens tab = container.read(songbookScreensPortProvider).tab;
        return large ? tab.large : tab.phone;
    }
    case MainTab::Account:
        return container.read(accountPortProvider).workspace;
    case MainTab::Import:
        return container.read(importPortProvider).workspace;
    // The phone layout opens these as pushed screens: a window narrowed while one of them is
    // on show keeps showing it in the phone's form, without a way back.
    case MainTab::Notifications: {
        const NotificationsPort port = container.read(notificationsPortProvider);
        return large ? port.workspace : port.phoneScreen;
    }
    case MainTab::Chats: {
        const ChatScreensPort port = container.read(chatScreensPortProvider);
        return large ? port.workspace : port.threadsScreen;
    }
    }
    return {};
}

void MainScreenState::selectTab(int index)
{
    if (index < 0 || index >= kMainTabCount)
        return;
    // A tab seen before is refreshed even when it is already selected, so tapping the current tab
    // reloads it without resetting its selections. First visits are left to update().
    if (m_fields.visitedTabs.contains(index))
        hydrateTab(index);
    if (index == m_fields.selectedTab)
        return;
    // Read once before the change, so the signal and the account reset follow the same layout.
    const bool phone = isPhoneSized();
    update([&](MainScreenFields &f) {
        if (phone)
            ++f.selectionResetSignal;
        f.clearDashboardSelections();
        // On a phone the account tab starts at the profile again, whereas the large form keeps the
        // section it last showed.
        if (phone && index == static_cast<int>(MainTab::Account))
            f.requestAccountSection(u"profile"_s);
        f.selectedTab = index;
        f.visitedTabs.insert(index);
    });
}

void MainScreenState::switchLayout(bool large)
{
    if (!registry())
        return;
    // carryOver() runs before either branch changes pages or fields. Its result, the conversation
    // on show if there is one, is needed only when going to the phone form.
    const std::optional<ConversationSummary> shown =
        registry()->read(chatScreensPortProvider).carryOver(*registry());
    if (large)
        showPhonePagesInLargeForm();
    else
        showLargePagesInPhoneForm(shown);
}

void MainScreenState::showPhonePagesInLargeForm()
{
    if (!registry())
        return;
    // Widened again while the page over the set still shows: the set is the large form's again.
    if (const std::optional<qint64> covered = std::exchange(m_coveredSetlistId, std::nullopt)) {
        openDashboardSetById(*covered);
        return;
    }
    // The route name of the top page decides what is carried into the large form: a set, a
    // conversation, the list of chats or an account page. Any other page is left where it is.
    const auto navigator = registry()->read(shellNavigatorProvider);
    const QString route = navigator->topRouteName();
    // Called only after the ids have been taken from the route name, because popToFirst() removes
    // the page they came from.
    const auto leavePages = [&] {
        registry()->read(chatScreensPortProvider).carryOver(*registry());
        navigator->popToFirst();
    };
    if (const std::optional<qint64> setlistId = setlistIdOfDetailRoute(route)) {
        leavePages();
        openDashboardSetById(*setlistId);
    } else if (const std::optional<qint64> conversationId = conversationIdOfRoute(route)) {
        leavePages();
        openChatsWorkspace(std::nullopt, conversationId);
    } else if (route == chatThreadsRouteName()) {
        leavePages();
        openChatsWorkspace();
    } else if (const std::optional<AccountRoute> account = accountRouteOf(route)) {
        // The phone's stand-alone account page has no way back in the large form.
        leavePages();
        update([&](MainScreenFields &f) {
            f.clearDashboardSelections();
            f.requestAccountSection(account->section);
            // Must follow requestAccountSection(), which clears the organisation id and would wipe
            // a target set earlier.
            f.accountOrganizationId = account->organizationId;
            f.accountOpenOrganizationMembers = account->organizationMembers;
            f.show(MainTab::Account);
        });
    }
}

void MainScreenState::showLargePagesInPhoneForm(const std::optional<ConversationSummary> &shown)
{
    // Under a page over the main screen (a live viewer) the phone's tabs would open the large
    // form's selections as their pages on top of it: the set waits until that page closes.
    if (!m_topRoute) {
        // The id is saved before the selections are cleared, as clearing resets pendingSetlistId.
        // It may be empty, in which case nothing is reopened later.
        m_coveredSetlistId = m_fields.pendingSetlistId;
        clearDashboardSelections();
        return;
    }
    // The chats workspace's own conversation.
    if (shown && m_fields.selectedTab == static_cast<int>(MainTab::Chats))
        pushPhoneConversation(*shown, std::nullopt);
}

// The exchange empties the stored id as it opens the set, so a second call does nothing. While a
// page still lies on top, the id is kept for a later call.
void MainScreenState::showCoveredSetInPhoneForm()
{
    if (m_topRoute && m_coveredSetlistId)
        openDashboardSetById(*std::exchange(m_coveredSetlistId, std::nullopt));
}

void MainScreenState::prepareTabScreens(bool large)
{
    m_preparedLayout = large;
    // Before the state is attached, attach starts it.
    if (registry())
        startTabPreparation();
}

void MainScreenState::startTabPreparation()
{
    QPointer<MainScreenState> self(this);
    // Put off until after a frame, so everything is checked again inside. The layout is also read
    // there, so if it changes in between, the newer one is prepared.
    registry()->scheduler().afterFrame([self] {
        if (!self || !self->registry() || !self->m_preparedLayout)
            return;
        QList<QUrl> screens;
        for (int index = 0; index < kMainTabCount; ++index) {
            if (self->m_fields.visitedTabs.contains(index))
                continue;
            QList<QUrl> tab = self->tabEmbeddedScreens(index);
            // A tab's own screen goes ahead of the screens embedded in it. From a fresh start with
            // visitedTabs {0}, Home is skipped and tabs 1 to 7 are gathered, with the import card
            // right after the Songs screen. Empty and repeated URLs are dropped.
            tab.prepend(self->tabScreen(index, *self->m_preparedLayout));
            for (const QUrl &screen : tab) {
                if (!screen.isEmpty() && !screens.contains(screen))
                    screens.append(screen);
            }
        }
        // Not awaited: it ends on its own, or with the engine.
        auto preparing = melodeck::prepareTabScreens(qmlEngine(self), std::move(screens));
    });
}

QList<QUrl> MainScreenState::tabEmbeddedScreens(int index) const
{
    if (registry() && static_cast<MainTab>(index) == MainTab::Songs)
        return {registry()->read(importPortProvider).songsImportActivityCard};
    return {};
}

void MainScreenState::hydrateTab(int index)
{
    if (registry())
        hydrateMainTab(*registry(), index);
}

void MainScreenState::clearDashboardSelections()
{
    update([](MainScreenFields &f) { f.clearDashboardSelections(); });
}

// Drops the attachment without raising chatAttachmentSignal, so the tab does not take the clearing
// for a new request.
void MainScreenState::chatAttachmentShown()
{
    if (m_fields.chatAttachment)
        update([](MainScreenFields &f) { f.chatAttachment.reset(); });
}

// Inactive counts as still in front: the live connection is kept, but no return work is done. Any
// state other than Resumed and Inactive disconnects it and sets m_wentToBackground.
void MainScreenState::onLifecycle(AppLifecycle::State state)
{
    if (!registry())
        return;
    ProviderContainer &container = *registry();
    if (state == AppLifecycle::State::Resumed)
        container.read(notificationsPortProvider).refreshAnnouncements(container);
    const LiveSessionsPort live = container.read(liveSessionsPortProvider);
    if (state != AppLifecycle::State::Resumed && state != AppLifecycle::State::Inactive) {
        m_wentToBackground = true;
        live.disconnectForeground(container);
        return;
    }
    live.connectForeground(container);
    // Inactive leaves the flag set, so background, Inactive, Resumed runs the return work once, at
    // Resumed. Going only Inactive and back to Resumed skips it.
    if (state == AppLifecycle::State::Inactive || !m_wentToBackground)
        return;
    m_wentToBackground = false;
    live.discardLiveSessions(container);
    container.read(chatPortProvider).refreshUnreadSummary(container);
    reconcileOrganizationsOnResume(container);
}

// Drops just the selections the loss touches. selectionResetSignal goes up for every new notice,
// even when none of the pending items match.
void MainScreenState::handleOrganizationAccessLoss(const OrganizationAccessLoss &loss)
{
    if (loss.sequence == m_lastAccessLossSequence)
        return;
    m_lastAccessLossSequence = loss.sequence;
    // This refers to the live m_fields, so the matches are worked out as plain booleans before
    // update() starts clearing the values they compare.
    const MainScreenFields &f = m_fields;
    const bool song = f.pendingSongId && loss.songIds.contains(*f.pendingSongId);
    const bool setlist = loss.affectsSetlist(
        f.pendingSetlistId, f.pendingSetlist ? f.pendingSetlist->organizationId() : std::nullopt);
    const bool songbook =
        f.pendingSongbook &&
        loss.affectsSongbook(f.pendingSongbook->organizationId(), f.pendingSongbook->id());
    const bool chat = loss.affectsConversation(f.chatConversationId, f.chatSetlistId);
    const bool attachment =
        f.chatAttachment && f.chatAttachment->organizationId == loss.organizationId;
    update([&](MainScreenFields &next) {
        ++next.selectionResetSignal;
        if (song)
            next.pendingSongId.reset();
        if (setlist) {
            next.pendingSetlistId.reset();
            next.pendingSetlist.reset();
        }
        if (songbook)
            next.pendingSongbook.reset();
        if (chat) {
            next.chatSetlistId.reset();
            next.chatConversationId.reset();
            next.chatFocusMessageId.reset();
            // Raised together with the emptied ids, so that the chats tab notices its target is
            // gone.
            ++next.chatTargetSignal;
        }
        if (attachment) {
            next.chatAttachment.reset();
            ++next.chatAttachmentSignal;
        }
    });
}

void MainScreenState::handlePendingDeepLink(const DeepLinkState &state)
{
    // Sequences must rise: after 3, a state with 3 or less is ignored, as is one with no
    // destination.
    if (!state.pendingDestination || state.sequence <= m_lastDeepLinkSequence)
        return;
    // Recorded before the destination is consumed. Consuming changes the provider this state
    // listens to, and a repeated call with the same sequence then returns at once.
    m_lastDeepLinkSequence = state.sequence;
    openProfileFromDeepLink();
    registry()->notifier(deepLinkProvider).consumePendingDestination();
}

void MainScreenState::openProfileFromDeepLink()
{
    update([](MainScreenFields &f) {
        f.clearDashboardSelections();
        f.requestAccountSection(u"profile"_s);
        f.show(MainTab::Account);
    });
}

QObject *MainScreenState::push(const QUrl &screen, const QVariantMap &properties)
{
    return registry() ? registry()->read(shellNavigatorProvider)->push(screen, properties)
                      : nullptr;
}

} // namespace melodeck
