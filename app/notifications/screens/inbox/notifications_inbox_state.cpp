/*
 * Turns the state of the notification, announcement, tab and push providers into the values QML
 * binds to, and passes the user's actions on to their notifiers. attached() subscribes to those
 * providers, and a change in one of them runs update(), which refills the rows and emits the
 * changed() signal the properties share. Most getters then read the registry afresh instead of
 * keeping copies, and fall back to values such as 0 or "loading" while there is no registry. The
 * object itself keeps only screen matters: the rows, the paging memory, the compact flag, the
 * back-to-top flag and whether the push notice was shown.
 */
#include "notifications/screens/inbox/notifications_inbox_state.h"

#include "core/api_error_message.h"
#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/inbox_tab_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/application/push_notification_permission.h"
#include "notifications/domain/notification_tile_rules.h"
#include "notifications/presentation/inbox_layout.h"
#include "platform_providers.h"
#include "shell/main_screen/detached.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The screen may be destroyed while the refresh runs, so it is held by a QPointer and checked
// after the wait. Both arguments live in the coroutine's frame, which lets the callers drop the
// returned task. A failed refresh also ends in refreshFinished(), so whoever waits for that signal
// is not left waiting.
QCoro::Task<> refreshThenTell(QPointer<NotificationsInboxState> self, QCoro::Task<> refreshing)
{
    try {
        co_await std::move(refreshing);
    } catch (...) {
        // The holder keeps its failure in its state; the list stays as it was.
    }
    if (self)
        Q_EMIT self->refreshFinished();
}

} // namespace

NotificationsInboxState::NotificationsInboxState(QObject *parent) : ScreenState(parent) {}

NotificationsInboxState::~NotificationsInboxState() = default;

void NotificationsInboxState::attached()
{
    ProviderContainer &container = *registry();
    // The old and new values are ignored: update() reads what it needs from the registry, so one
    // handler fits all four providers.
    const auto onChange = [this](const auto &, const auto &) { update(); };
    listen(notificationsProvider, onChange);
    listen(announcementsProvider, onChange);
    listen(inboxTabProvider, onChange);
    listen(pushNotificationPermissionStatusProvider, onChange);
    if (const auto lifecycle = container.read(appLifecycleProvider))
        connect(lifecycle.get(), &AppLifecycle::resumed, this,
                &NotificationsInboxState::refreshPushStatusAfterResume);
    // Fills the rows and the notice flag at once, without waiting for a first change.
    update();
}

void NotificationsInboxState::update()
{
    if (!registry())
        return;
    // The rows are replaced before changed() goes out, so a handler that reads them together with
    // the counts finds both from the same state.
    m_rows.setNotifications(registry()->read(notificationsProvider).notifications());
    // Set once and not cleared here: if the status later has no value, for example while it loads
    // again, showPushNotice() still answers true and the notice does not flicker.
    if (registry()->read(pushNotificationPermissionStatusProvider).hasValue())
        m_lastShowPushNotice = true;
    Q_EMIT changed();
}

int NotificationsInboxState::unreadCount() const
{
    return registry() ? int(registry()->read(notificationsProvider).unreadCount()) : 0;
}

int NotificationsInboxState::readCount() const
{
    return registry() ? int(registry()->read(notificationsProvider).readCount()) : 0;
}

QString NotificationsInboxState::countSubtitle() const
{
    return inboxCountSubtitle(unreadCount(), readCount());
}

QString NotificationsInboxState::bodyStateKey() const
{
    return registry() ? mobileBodyStateKey(registry()->read(notificationsProvider)) : u"loading"_s;
}

QString NotificationsInboxState::errorMessage() const
{
    // Serves twice: as the whole answer while there is no registry, and as the text handed to
    // buildApiErrorMessage() to fall back on.
    const QString fallback = Tr::t(u"api_errors.generic"_s);
    if (!registry())
        return fallback;
    const NotificationsState state = registry()->read(notificationsProvider);
    return buildApiErrorMessage(state.page.error(), fallback, appTextLookup());
}

int NotificationsInboxState::filter() const
{
    return registry() ? int(registry()->read(notificationsProvider).filter) : 0;
}

bool NotificationsInboxState::isLoadingMore() const
{
    return registry() && registry()->read(notificationsProvider).page.isLoadingMore();
}

bool NotificationsInboxState::announcementsTab() const
{
    return registry() && registry()->read(inboxTabProvider) == InboxTab::announcements;
}

int NotificationsInboxState::unseenCount() const
{
    return registry() ? int(registry()->read(announcementsProvider).unseenCount()) : 0;
}

int NotificationsInboxState::seenCount() const
{
    return registry() ? int(registry()->read(announcementsProvider).seenCount()) : 0;
}

QString NotificationsInboxState::announcementsLabel() const
{
    const QString title = Tr::t(u"announcements.title"_s);
    const int unseen = unseenCount();
    return unseen > 0 ? u"%1 (%2)"_s.arg(title).arg(unseen) : title;
}

bool NotificationsInboxState::showPushNotice() const
{
    // Push is not available on this platform: once the status is known the notice stays.
    if (!registry())
        return false;
    return registry()->read(pushNotificationPermissionStatusProvider).hasValue() ||
           m_lastShowPushNotice;
}

void NotificationsInboxState::refresh()
{
    if (!registry())
        return;
    auto refreshing = registry()->notifier(notificationsProvider).refresh();
    refreshThenTell(this, std::move(refreshing));
}

void NotificationsInboxState::refreshAnnouncements()
{
    if (!registry())
        return;
    auto refreshing = registry()->notifier(announcementsProvider).refresh();
    refreshThenTell(this, std::move(refreshing));
}

void NotificationsInboxState::setFilter(int filter)
{
    // The number is cast to NotificationFilter below, so only 0 to 2 may pass; -1 or 3 is ignored
    // and the current filter stays.
    if (!registry() || filter < 0 || filter > 2)
        return;
    auto changing =
        registry()->notifier(notificationsProvider).setFilter(NotificationFilter(filter));
    runDetached(std::move(changing));
}

void NotificationsInboxState::selectTab(int tab)
{
    if (!registry())
        return;
    // Any number other than 1 selects the notifications. The refresh started here runs detached,
    // so unlike refreshAnnouncements() it does not end in refreshFinished().
    if (tab == 1) {
        registry()->notifier(inboxTabProvider).select(InboxTab::announcements);
        auto refreshing = registry()->notifier(announcementsProvider).refresh();
        runDetached(std::move(refreshing));
    } else {
        registry()->notifier(inboxTabProvider).select(InboxTab::notifications);
    }
}

void NotificationsInboxState::reportScroll(double offset, double maxExtent)
{
    if (!registry())
        return;
    const bool backToTop = inboxShowsBackToTop(offset);
    // This is called with scroll positions, so changed() is emitted only when the flag flips;
    // otherwise each report would make QML evaluate all the bound properties again.
    if (backToTop != m_showBackToTop) {
        m_showBackToTop = backToTop;
        Q_EMIT changed();
    }
    const InboxScrollReport report{offset, maxExtent, announcementsTab()};
    const NotificationsState state = registry()->read(notificationsProvider);
    // The phone asks m_paging, which keeps its memory between reports; the wide screen's rule gets
    // only this report and the current state.
    const bool loads = m_compact ? m_paging.loadsNextPage(report, state)
                                 : workspaceInboxLoadsNextPage(report, state);
    if (loads) {
        auto loading = registry()->notifier(notificationsProvider).loadNextPage();
        runDetached(std::move(loading));
    }
}

// Returns a copy, so an action can go on with the item after the list has changed. An id that is
// no longer among the loaded notifications gives nullopt, and opening or deleting it then does
// nothing.
std::optional<NotificationResponse> NotificationsInboxState::find(qint64 id) const
{
    if (!registry())
        return std::nullopt;
    const NotificationsState state = registry()->read(notificationsProvider);
    for (const NotificationResponse &item : state.notifications()) {
        if (item.id() == id)
            return item;
    }
    return std::nullopt;
}

InboxActionScreen NotificationsInboxState::actionScreen()
{
    // The callbacks may be called after the screen is gone, so they capture a QPointer and not
    // this; shown() then answers false and closePage() does nothing.
    QPointer<NotificationsInboxState> self(this);
    InboxActionScreen screen;
    screen.container = registry();
    screen.shown = [self] { return !self.isNull(); };
    // Only the phone's page has to close before a tap leads on; on the wide screen closePage keeps
    // its default.
    if (m_compact)
        screen.closePage = [self] {
            if (self)
                Q_EMIT self->closeRequested();
        };
    return screen;
}

void NotificationsInboxState::openNotification(qint64 id)
{
    if (const auto notification = find(id))
        openUnreadNotification(actionScreen(), *notification);
}

void NotificationsInboxState::deleteNotification(qint64 id)
{
    if (const auto notification = find(id))
        deleteInboxNotification(actionScreen(), *notification);
}

void NotificationsInboxState::markAllRead()
{
    markAllNotificationsRead(actionScreen());
}

void NotificationsInboxState::refreshPushStatusAfterResume()
{
    if (registry())
        refreshPushNotificationPermissionAfterResume(*registry());
}

QVariantMap NotificationsInboxState::workspaceLayout(double width, double shortestSide) const
{
    const InboxWorkspaceLayout layout = inboxWorkspaceLayout(width, shortestSide);
    return {
        {u"narrow"_s, layout.narrow}, {u"panelWidth"_s, layout.panelWidth}, {u"gap"_s, layout.gap}};
}

QString NotificationsInboxState::dateLabel(const QDateTime &createdAt) const
{
    if (!createdAt.isValid())
        return {};
    // The registry's clock is preferred, so the label follows the same time as the rest of the
    // container. Both times are turned into local time because the day can differ: 23:30 UTC is
    // already 01:30 on the next day at UTC+2.
    const QDateTime now = registry() ? registry()->clock().now() : QDateTime::currentDateTime();
    return toHumanReadableDate(createdAt.toLocalTime(), now.toLocalTime(),
                               Translator::instance().intlLocaleName(), appTextLookup());
}

QString NotificationsInboxState::dueLabel(const QDateTime &dueAt) const
{
    if (!dueAt.isValid())
        return {};
    return toFormattedShortDateWithTime(dueAt.toLocalTime(),
                                        Translator::instance().intlLocaleName());
}

} // namespace melodeck
