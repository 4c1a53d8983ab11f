// The inbox's marks and deletions: shown at once, and on a refusal rolled back as far as
// they went, so that what other operations changed meanwhile stays.
#include "notifications/application/notifications_notifier.h"

#include "notifications/application/os_notification_clear_service.h"
#include "notifications/data/notification_repository.h"
#include "notifications/domain/former_place.h"
#include "notifications/domain/notification_list_edits.h"

#include <QHash>

#include <algorithm>

namespace melodeck {

namespace {

// A count lowered by at most one, never below 0; says by how much.
qint64 lowerCount(std::optional<qint64> &count)
{
    // An unknown count stays unknown. The result tells the rollback how much to give back: 3
    // becomes 2 and returns 1, while 0 stays 0 and returns 0, so a later raiseCount() adds nothing
    // that was not taken.
    if (!count || *count <= 0)
        return 0;
    *count = *count - 1;
    return 1;
}

void raiseCount(std::optional<qint64> &count, qint64 by)
{
    // Adds to the count as it stands now instead of restoring a saved one; a count that is unknown
    // by now stays unknown.
    if (count && by > 0)
        count = *count + by;
}

} // namespace

// Marks the record and lowers the unread count before the request, then swaps in the service's
// record or undoes both steps. The notification is taken by value, so the unmarked copy is still
// there for the rollback.
QCoro::Task<> NotificationsNotifier::markRead(NotificationResponse notification)
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    // Nothing to change or send here, but the system may still show its notification.
    if (notification.isRead()) {
        clearSystemNotification(notification.id());
        co_return;
    }
    NotificationsState next = state();
    next.page = next.page.copyWith(
        {.items = replaceNotification(next.notifications(), notification.markRead())});
    const qint64 lowered = lowerCount(next.unreadTotalCount);
    setState(std::move(next));
    auto repository = this->repository();
    try {
        auto request = repository->markRead(notification.id());
        const NotificationResponse updated = co_await request;
        // A reload or a change of sign-in or filter during the wait has raised the generation; the
        // reply belongs to the former list and is dropped.
        if (!alive || generation != m_generation)
            co_return;
        // The items are read from the state again, since other operations may have changed them
        // during the wait.
        setItems(replaceNotification(state().notifications(), updated));
        clearSystemNotification(notification.id());
    } catch (...) {
        // After a newer load there is nothing of this call left to undo, and the failure is not
        // raised either.
        if (!alive || generation != m_generation)
            co_return;
        NotificationsState restored = state();
        restored.page = restored.page.copyWith(
            {.items = replaceNotification(restored.notifications(), notification)});
        raiseCount(restored.unreadTotalCount, lowered);
        setState(std::move(restored));
        throw;
    }
}

// A listed notification takes the path of markRead(), shown at once. One that is not listed has no
// record to mark beforehand, so the service is asked first and the unread count is fetched
// afterwards.
QCoro::Task<> NotificationsNotifier::markReadById(qint64 id)
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    const QList<NotificationResponse> &items = state().notifications();
    const auto held =
        std::find_if(items.begin(), items.end(),
                     [id](const NotificationResponse &item) { return item.id() == id; });
    if (held != items.end()) {
        // markRead() copies the record into its own coroutine, so replacing the list there does
        // not invalidate it.
        auto marking = markRead(*held);
        co_await marking;
        co_return;
    }
    auto repository = this->repository();
    // C++ does not allow co_await inside a catch block, so the failure is kept here, the recount
    // awaited after the block, and the failure raised last.
    std::exception_ptr failure;
    try {
        auto request = repository->markRead(id);
        const NotificationResponse updated = co_await request;
        if (!alive || generation != m_generation)
            co_return;
        setItems(replaceNotification(state().notifications(), updated));
    } catch (...) {
        failure = std::current_exception();
    }
    // Recounted after a failure too, whatever the generation: the recount checks it.
    if (alive) {
        auto recount = refreshUnreadCount();
        co_await recount;
    }
    if (failure)
        std::rethrow_exception(failure);
    // Reached only when the service accepted the mark, so a refusal leaves the system's
    // notification in place.
    if (alive)
        clearSystemNotification(id);
}

QCoro::Task<> NotificationsNotifier::markAllRead()
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    QHash<qint64, NotificationResponse> changed;
    // A copy, so the state keeps the old list until setItems() publishes the marked one.
    QList<NotificationResponse> items = state().notifications();
    for (NotificationResponse &item : items) {
        if (item.isRead())
            continue;
        // Stored before the mark is made, because the rollback needs the unread record.
        changed.insert(item.id(), item);
        item = item.markRead();
    }
    if (changed.isEmpty())
        co_return;
    setItems(std::move(items));
    auto repository = this->repository();
    try {
        auto request = repository->markAllRead();
        co_await request;
    } catch (...) {
        if (alive && generation == m_generation) {
            // Only the items this call marked, and only where they are still listed.
            QList<NotificationResponse> restored = state().notifications();
            for (NotificationResponse &item : restored) {
                if (const auto old = changed.constFind(item.id()); old != changed.constEnd())
                    item = *old;
            }
            setItems(std::move(restored));
        }
        // Raised in every case, also when the list has been replaced and nothing was restored.
        throw;
    }
    if (!alive || generation != m_generation)
        co_return;
    // Comes after the generation check and before refresh(), which raises the generation itself.
    ref().read(osNotificationClearServiceProvider)->clearAll();
    auto step = refresh();
    co_await step;
}

// Removes the record and lowers the counts at once. On a refusal the record goes back near its old
// position and each count gets back just what was taken; on success page 1 is loaded again.
QCoro::Task<> NotificationsNotifier::deleteNotification(NotificationResponse notification)
{
    auto alive = aliveGuard();
    const int generation = m_generation;
    const qint64 id = notification.id();
    NotificationsState next = state();
    const QList<NotificationResponse> &held = next.notifications();
    const auto found =
        std::find_if(held.begin(), held.end(),
                     [id](const NotificationResponse &item) { return item.id() == id; });
    std::optional<NotificationResponse> removed;
    FormerPlace place;
    if (found != held.end()) {
        removed = *found;
        // Worked out while the record is still listed, as its position is lost with the removal
        // below.
        place = formerPlaceOf(held, found - held.begin());
    }
    // Deleting a read notification leaves the unread count alone, and the 0 kept here makes the
    // rollback leave it alone too.
    const qint64 unreadLowered = notification.isRead() ? 0 : lowerCount(next.unreadTotalCount);
    const qint64 totalLowered = lowerCount(next.totalCount);
    // The page's total counts the list under the present filter, while totalCount counts the whole
    // inbox, so the two are lowered and restored separately.
    std::optional<qint64> pageTotal = next.page.totalItems();
    const qint64 pageTotalLowered = lowerCount(pageTotal);
    QList<NotificationResponse> remaining = held;
    remaining.removeIf([id](const NotificationResponse &item) { return item.id() == id; });
    next.page = next.page.copyWith({.items = std::move(remaining), .totalItems = pageTotal});
    setState(std::move(next));
    auto repository = this->repository();
    try {
        auto request = repository->deleteNotification(id);
        co_await request;
    } catch (...) {
        if (!alive || generation != m_generation)
            co_return;
        NotificationsState restored = state();
        // A newer page that lists it again has the last word.
        if (removed && !containsNotification(restored.notifications(), id)) {
            restored.page = restored.page.copyWith(
                {.items = insertAtFormerPlace(restored.notifications(), *removed, place)});
        }
        // The counts are given back even when the record was not reinserted; an amount of 0
        // changes nothing.
        raiseCount(restored.unreadTotalCount, unreadLowered);
        raiseCount(restored.totalCount, totalLowered);
        std::optional<qint64> restoredPageTotal = restored.page.totalItems();
        raiseCount(restoredPageTotal, pageTotalLowered);
        restored.page = restored.page.copyWith({.totalItems = restoredPageTotal});
        setState(std::move(restored));
        throw;
    }
    if (!alive || generation != m_generation)
        co_return;
    clearSystemNotification(id);
    auto step = refresh();
    co_await step;
}

} // namespace melodeck
