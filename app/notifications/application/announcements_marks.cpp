// The marks a user makes on announcements: each shows at once, is kept while its request is
// in flight, and is taken back when the service refuses it.
#include "notifications/application/announcements_notifier.h"

#include "async/shared_run.h"
#include "notifications/data/announcement_repository.h"
#include "notifications/domain/former_place.h"

#include <algorithm>

namespace melodeck {

namespace {

// The pointer leads into the given list and is good only until that list changes or goes away;
// null means the id is not listed.
const Announcement *find(const QList<Announcement> &items, qint64 id)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [id](const Announcement &item) { return item.id() == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

// Unlike the two dismissals, this changes the shown item only after the service has confirmed, and
// a failure is swallowed instead of passed to the caller.
QCoro::Task<> AnnouncementsNotifier::markSeen(qint64 id, std::optional<qint64> userId)
{
    if (!contains(id, userId) || m_seenIds.contains(id) || m_pendingSeenIds.contains(id))
        co_return;
    const Announcement *listed = find(state().items, id);
    if (listed == nullptr || listed->seen())
        co_return;
    const QDateTime now = m_clock->now();
    // Limits repeated attempts per announcement, counted from when the last one was sent. With the
    // 10 s interval, a failed attempt at 12:00:00 blocks one at 12:00:07 but not one at 12:00:10.
    if (const auto last = m_lastSeenRequestAt.constFind(id);
        last != m_lastSeenRequestAt.constEnd() && last->msecsTo(now) < kSeenInterval.count())
        co_return;
    auto alive = aliveGuard();
    // Taken before the wait and compared after it: a rebuild meanwhile has cleared the sets for
    // another session, and this answer must not write into them.
    const int generation = m_generation;
    m_pendingSeenIds.insert(id);
    // The revision rises when a mark starts and again when it settles, so a fetch that overlaps
    // either moment can tell that its feed may predate the mark.
    ++m_localRevision;
    m_lastSeenRequestAt.insert(id, now);
    std::optional<bool> acknowledged;
    try {
        auto repository = this->repository();
        auto request = repository->markSeen(id);
        acknowledged = co_await request;
    } catch (...) {
        // The item stays unseen; the next attempt may go out 10 s after this one.
    }
    if (!alive || generation != m_generation)
        co_return;
    // Three outcomes: false means the announcement is gone on the service, true confirms the mark,
    // and empty means the request threw.
    if (acknowledged && !*acknowledged) {
        markGone(id);
    } else if (acknowledged) {
        m_seenIds.insert(id);
        // The list is read afresh because a refresh may have replaced it during the wait.
        QList<Announcement> items = state().items;
        for (Announcement &item : items) {
            if (item.id() == id)
                item = item.copyWith(true);
        }
        setItems(std::move(items));
    }
    m_pendingSeenIds.remove(id);
    ++m_localRevision;
}

QCoro::Task<> AnnouncementsNotifier::dismiss(qint64 id, std::optional<qint64> userId)
{
    if (!contains(id, userId) || m_hiddenIds.contains(id))
        co_return;
    auto alive = aliveGuard();
    const int generation = m_generation;
    const QList<Announcement> &listed = state().items;
    // The place has to be noted before the item is taken out, so that a refused dismissal can put
    // it back where it was.
    const FormerPlace place = formerPlaceOf(
        listed, std::find_if(listed.begin(), listed.end(), [id](const Announcement &item) {
                    return item.id() == id;
                }) - listed.begin());
    // While a home dismissal is in flight the listed item already carries its unconfirmed marks.
    // The copy saved before them is used instead, and withLocalState adds the marks again if they
    // still hold.
    const Announcement restore =
        m_pendingHomeDismiss.contains(id) ? m_pendingHomeDismiss.value(id) : *find(listed, id);
    m_hiddenIds.insert(id);
    m_pendingDismissIds.insert(id);
    ++m_localRevision;
    setItems(without(id));
    scheduleExpiry();
    std::exception_ptr failure;
    try {
        auto repository = this->repository();
        auto request = repository->dismiss(id);
        co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || generation != m_generation)
        co_return;
    m_pendingDismissIds.remove(id);
    ++m_localRevision;
    // Gone on the service meanwhile: it stays hidden.
    if (!failure || m_goneIds.contains(id))
        co_return;
    m_hiddenIds.remove(id);
    // An announcement that ended during the wait is not brought back, except for an administrator,
    // who sees inactive ones as well.
    if (m_isAdmin || restore.isActiveAt(serverNow()))
        setItems(insertAtFormerPlace(state().items, withLocalState(restore), place));
    scheduleExpiry();
    // The caller learns of the failure only after the list has been restored.
    std::rethrow_exception(failure);
}

QCoro::Task<> AnnouncementsNotifier::dismissHome(qint64 id, std::optional<qint64> userId)
{
    if (!contains(id, userId))
        co_return;
    const Announcement *listed = find(state().items, id);
    if (listed == nullptr || listed->homeDismissed())
        co_return;
    auto alive = aliveGuard();
    const int generation = m_generation;
    m_homeDismissedIds.insert(id);
    // The unmarked copy is kept for a refusal; fetch replaces it with the service's newer one if a
    // feed arrives meanwhile.
    m_pendingHomeDismiss.insert(id, *listed);
    ++m_localRevision;
    QList<Announcement> items = state().items;
    for (Announcement &item : items) {
        if (item.id() == id)
            item = withLocalState(item);
    }
    setItems(std::move(items));
    std::optional<bool> acknowledged;
    std::exception_ptr failure;
    try {
        auto repository = this->repository();
        auto request = repository->dismissHome(id);
        acknowledged = co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || generation != m_generation)
        co_return;
    // Read before the entry is removed, as this is what a refusal falls back to.
    const Announcement before = m_pendingHomeDismiss.value(id);
    m_pendingHomeDismiss.remove(id);
    ++m_localRevision;
    if (acknowledged && !*acknowledged)
        markGone(id);
    if (!failure)
        co_return;
    // This must precede withLocalState below, which would otherwise set both flags again. An item
    // that was unseen before goes back to unseen, unless markSeen was confirmed in the meantime.
    m_homeDismissedIds.remove(id);
    QList<Announcement> restored = state().items;
    for (Announcement &item : restored) {
        if (item.id() == id)
            item = withLocalState(item.copyWith(before.seen(), before.homeDismissed()));
    }
    setItems(std::move(restored));
    std::rethrow_exception(failure);
}

QCoro::Task<> AnnouncementsNotifier::refreshAfterAdminChange()
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    // A refresh already under way may have been answered before the change was made, and refresh()
    // would merely join it. Waiting for it first makes the next call fetch anew.
    if (const std::shared_ptr<SharedRun> running = m_inFlightRefresh) {
        auto waiting = running->wait();
        co_await waiting;
    }
    if (!alive || generation != m_generation)
        co_return;
    auto step = refresh();
    co_await step;
}

} // namespace melodeck
