/*
 * Keeps the list of announcements for the current account, merging the service's feed with marks
 * made on this device. A session change runs rebuild, which resets the state and posts a first
 * refresh; refresh shares one running fetch among its callers. Fetched items pass through the
 * hidden, seen and home-dismissed sets before they are shown, and a single timer then waits for
 * the next one to end. The generation counter ties asynchronous work to the session it began in,
 * so late answers are dropped.
 */
#include "notifications/application/announcements_notifier.h"

#include "async/shared_run.h"
#include "notifications/application/inbox_session.h"
#include "notifications/data/announcement_repository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

AnnouncementsNotifier::AnnouncementsNotifier(Ref &ref)
    : Notifier<AnnouncementsState>(ref, AnnouncementsState::signedOut()), m_clock(&ref.clock()),
      m_expiryTimer(std::make_unique<ClockTimer>(ref.clock()))
{
    ref.onDispose([this] {
        // Raising the generation makes tasks and replies still under way count as outdated.
        ++m_generation;
        m_expiryTimer->stop();
    });
    rebuild(currentInboxSession(ref.container(), InboxSessionPart::UserRecord));
    listenForInboxSession(ref, InboxSessionPart::UserRecord,
                          [this](const InboxSession &session) { rebuild(session); });
}

// What a build does: every mark and pending request of the last account is forgotten; the
// clock offset and the fetch and revision counters carry over.
void AnnouncementsNotifier::rebuild(const InboxSession &session)
{
    const int generation = ++m_generation;
    m_isAdmin = session.admin;
    // Letting go of the old run keeps the new account from joining a fetch begun for the last one.
    m_inFlightRefresh.reset();
    m_expiryTimer->stop();
    m_hiddenIds.clear();
    m_goneIds.clear();
    m_pendingDismissIds.clear();
    m_homeDismissedIds.clear();
    m_pendingHomeDismiss.clear();
    m_seenIds.clear();
    m_pendingSeenIds.clear();
    m_lastSeenRequestAt.clear();
    if (!session.signedIn || !session.userId) {
        setState(AnnouncementsState::signedOut());
        return;
    }
    setState(AnnouncementsState::firstFor(*session.userId));
    // The fetch is posted, not started here, since rebuild also runs inside the constructor. The
    // generation check drops it if another rebuild came first.
    ref().scheduler().post([this, alive = aliveGuard(), generation] {
        if (alive && generation == m_generation)
            refresh();
    });
}

std::shared_ptr<AnnouncementRepository> AnnouncementsNotifier::repository()
{
    return ref().read(announcementRepositoryProvider);
}

// Device time corrected by the offset from the last feed, so start and end times are judged by the
// service's clock even if the device's is wrong.
QDateTime AnnouncementsNotifier::serverNow() const
{
    return m_clock->now().addMSecs(m_serverClockOffset.count());
}

bool AnnouncementsNotifier::contains(qint64 id, std::optional<qint64> userId) const
{
    // An empty userId is refused explicitly, because two empty optionals compare equal and would
    // match a signed-out state.
    if (!userId || userId != state().userId)
        return false;
    const QDateTime now = serverNow();
    return std::any_of(state().items.begin(), state().items.end(), [&](const Announcement &a) {
        return a.id() == id && (m_isAdmin || a.isActiveAt(now));
    });
}

// Local marks can only add to what the announcement says, never clear a flag. A home dismissal
// also counts as seen.
Announcement AnnouncementsNotifier::withLocalState(const Announcement &announcement) const
{
    const bool homeDismissed =
        announcement.homeDismissed() || m_homeDismissedIds.contains(announcement.id());
    const bool seen = announcement.seen() || m_seenIds.contains(announcement.id()) ||
                      m_homeDismissedIds.contains(announcement.id());
    return announcement.copyWith(seen, homeDismissed);
}

void AnnouncementsNotifier::setItems(QList<Announcement> items)
{
    AnnouncementsState next = state();
    next.items = std::move(items);
    // Any change of the list, local marks included, clears the error of an earlier refresh.
    next.error = nullptr;
    setState(std::move(next));
}

QList<Announcement> AnnouncementsNotifier::without(qint64 id) const
{
    QList<Announcement> items = state().items;
    items.removeIf([id](const Announcement &item) { return item.id() == id; });
    return items;
}

// Gone on the service (404): hidden on this device until the next build.
void AnnouncementsNotifier::markGone(qint64 id)
{
    m_goneIds.insert(id);
    m_hiddenIds.insert(id);
    setItems(without(id));
    scheduleExpiry();
}

QCoro::Task<> AnnouncementsNotifier::refresh()
{
    if (!state().userId)
        co_return;
    if (!m_inFlightRefresh) {
        auto run = std::make_shared<SharedRun>();
        // Stored before the run starts, so a call made while it is starting joins it and does not
        // begin a second one.
        m_inFlightRefresh = run;
        const std::function<QCoro::Task<void>()> work = [this] { return fetch(); };
        // The weak pointer keeps the callback from owning the run it is handed to. The comparison
        // lets a run clear only its own entry, not that of a later one.
        const std::function<void()> finished = [this, alive = aliveGuard(),
                                                generation = m_generation,
                                                started = std::weak_ptr<SharedRun>(run)] {
            if (alive && generation == m_generation && m_inFlightRefresh == started.lock())
                m_inFlightRefresh.reset();
        };
        run->start(work, finished);
    }
    const std::shared_ptr<SharedRun> running = m_inFlightRefresh;
    auto waiting = running->wait();
    co_await waiting;
}

// Failures end up in the state's error and are not thrown on to those waiting for the refresh; the
// items already listed stay.
QCoro::Task<> AnnouncementsNotifier::fetch()
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    const int fetchCount = ++m_fetchCount;
    // Remembered to detect marks that start or settle while the request is out.
    const int localRevision = m_localRevision;
    AnnouncementsState refreshing = state();
    refreshing.isRefreshing = true;
    refreshing.error = nullptr;
    setState(std::move(refreshing));
    // Every step after the wait depends on this: the notifier still exists, the session is the
    // same and no newer fetch has begun.
    const auto current = [&] {
        return alive && generation == m_generation && fetchCount == m_fetchCount;
    };
    try {
        auto repository = this->repository();
        auto request = repository->list();
        const AnnouncementFeed feed = co_await request;
        if (!current())
            co_return;
        // Service time minus device time: 10:00:05 against 10:00:00 gives 5000 ms. It has to be
        // set before serverNow is used for the filter below.
        m_serverClockOffset = Milliseconds(m_clock->now().msecsTo(feed.serverTime));
        // Runs ahead of the filter because it may release hidden ids. If a mark was made or
        // settled meanwhile, the feed may be older than that mark and is not allowed to overrule
        // it.
        if (m_isAdmin && localRevision == m_localRevision)
            acceptService(feed);
        for (const Announcement &announcement : feed.content) {
            // Refreshes the copy a refused home dismissal returns to, so the rollback does not
            // bring back outdated flags.
            if (m_pendingHomeDismiss.contains(announcement.id()))
                m_pendingHomeDismiss.insert(announcement.id(), announcement);
        }
        const QDateTime now = serverNow();
        QList<Announcement> items;
        for (const Announcement &announcement : feed.content) {
            if ((!m_isAdmin && !announcement.isActiveAt(now)) ||
                m_hiddenIds.contains(announcement.id()))
                continue;
            items.append(withLocalState(announcement));
        }
        AnnouncementsState next = state();
        next.items = std::move(items);
        next.isLoading = false;
        next.isRefreshing = false;
        next.error = nullptr;
        setState(std::move(next));
        scheduleExpiry();
    } catch (...) {
        if (!current())
            co_return;
        AnnouncementsState failed = state();
        failed.isLoading = false;
        failed.isRefreshing = false;
        failed.error = std::current_exception();
        setState(std::move(failed));
    }
}

// For an administrator the service's marks win where no local request is in flight, so an
// announcement reset on the service shows again as the service has it.
void AnnouncementsNotifier::acceptService(const AnnouncementFeed &feed)
{
    for (const Announcement &announcement : feed.content) {
        const qint64 id = announcement.id();
        // A pending dismissal stays hidden although the feed still lists it; otherwise the item
        // would reappear until the answer came.
        if (!m_pendingDismissIds.contains(id)) {
            m_hiddenIds.remove(id);
            m_goneIds.remove(id);
        }
        if (!announcement.homeDismissed() && !m_pendingHomeDismiss.contains(id))
            m_homeDismissedIds.remove(id);
        if (!announcement.seen() && !m_pendingSeenIds.contains(id)) {
            m_seenIds.remove(id);
            // Forgetting the last attempt lets the announcement be marked seen again at once,
            // without waiting out the interval.
            m_lastSeenRequestAt.remove(id);
        }
    }
}

// Arms the timer for the earliest end among the listed items, and must be called again whenever
// the list changes. With ends at 10:00:30 and 10:05:00 and the service's clock at 10:00:00, it
// waits 30000 ms.
void AnnouncementsNotifier::scheduleExpiry()
{
    m_expiryTimer->stop();
    const QDateTime now = serverNow();
    std::optional<QDateTime> earliest;
    for (const Announcement &item : state().items) {
        // An administrator's list keeps ended announcements, and counting them would make the
        // timer fire with no delay again and again.
        if (!item.endsAt() || (m_isAdmin && *item.endsAt() <= now))
            continue;
        if (!earliest || *item.endsAt() < *earliest)
            earliest = item.endsAt();
    }
    if (!earliest)
        return;
    // An end that has already passed gives a negative span, which becomes an immediate expiry.
    const Milliseconds delay(std::max<qint64>(0, now.msecsTo(*earliest)));
    m_expiryTimer->start(delay, [this, alive = aliveGuard()] {
        if (alive)
            expire();
    });
}

void AnnouncementsNotifier::expire()
{
    const QDateTime now = serverNow();
    QList<Announcement> items;
    for (const Announcement &item : state().items) {
        if (m_isAdmin || item.isActiveAt(now))
            items.append(item);
    }
    // For an administrator nothing has been filtered out, but the state is still set anew.
    setItems(std::move(items));
    scheduleExpiry();
    // The local removal shows at once; the refresh then brings the list in line with the service
    // and is not waited for.
    refresh();
}

const NotifierProvider<AnnouncementsNotifier> announcementsProvider{u"announcementsProvider"_s};

} // namespace melodeck
