#pragma once

#include "notifications/domain/announcement.h"

#include <QList>

#include <exception>
#include <optional>

namespace melodeck {

// The signed-in user's announcements, each merged with the marks made on this device.
struct AnnouncementsState
{
    // The user it belongs to; none when nobody is signed in.
    std::optional<qint64> userId;
    QList<Announcement> items;
    // From the first build for a user until the first fetch ends.
    bool isLoading = false;
    bool isRefreshing = false;
    // The failure of the last fetch.
    std::exception_ptr error;

    static AnnouncementsState signedOut() { return {}; }
    static AnnouncementsState firstFor(qint64 userId) { return {userId, {}, true, false, {}}; }

    // Those still on the home carousel.
    QList<Announcement> homeItems() const;
    qsizetype unseenCount() const;
    qsizetype seenCount() const { return items.size() - unseenCount(); }
};

} // namespace melodeck
