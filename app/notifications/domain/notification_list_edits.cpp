/*
 * Edits notification lists as values: the functions take a list and return the result, so the
 * caller must store what comes back.
 */
#include "notifications/domain/notification_list_edits.h"

#include "features/library/paged_list_updates.h"

#include <QHash>

#include <algorithm>

namespace melodeck {

QList<NotificationResponse> replaceNotification(QList<NotificationResponse> items,
                                                const NotificationResponse &record)
{
    // The loop runs on after a match, so duplicates of the id are replaced as well.
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Read before writing, so a list that holds no such item is not copied.
        if (std::as_const(items).at(i).id() == record.id())
            items[i] = record;
    }
    return items;
}

bool containsNotification(const QList<NotificationResponse> &items, qint64 id)
{
    return std::any_of(items.begin(), items.end(),
                       [id](const NotificationResponse &item) { return item.id() == id; });
}

QList<NotificationResponse> mergeNotifications(const QList<NotificationResponse> &held,
                                               const QList<NotificationResponse> &incoming)
{
    // The second lambda accepts the incoming record for every pair sharing an id, even when its
    // content is the same.
    QList<NotificationResponse> merged = mergeByKey(
        held, incoming, [](const NotificationResponse &n) { return n.id(); },
        [](const NotificationResponse &, const NotificationResponse &) { return true; });
    // Merging alone does not order by time, so the sort follows it; it must be stable, or records
    // with equal times could swap places between merges.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const NotificationResponse &a, const NotificationResponse &b) {
                         return a.createdAt() > b.createdAt();
                     });
    return merged;
}

} // namespace melodeck
