/*
 * Derives the home list and the unseen count from `items` on each call, so neither can fall out of
 * step with the list; the home list keeps its order.
 */
#include "notifications/domain/announcements_state.h"

#include <algorithm>

namespace melodeck {

QList<Announcement> AnnouncementsState::homeItems() const
{
    QList<Announcement> home;
    for (const Announcement &item : items) {
        if (!item.homeDismissed())
            home.append(item);
    }
    return home;
}

qsizetype AnnouncementsState::unseenCount() const
{
    return std::count_if(items.begin(), items.end(),
                         [](const Announcement &item) { return !item.seen(); });
}

} // namespace melodeck
