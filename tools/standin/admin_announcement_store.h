#pragma once

#include "service_state.h"

#include <QSqlRecord>
#include <QString>

#include <optional>

namespace melodeck::standin {

// The admin side of the announcements: `announcement_admin` keeps, beside the users' row in
// `announcements`, the slug, publication, priority, language maps, audience, push and test
// state and the translation job. A seeded announcement without such a row is published to
// everybody.

// Moves the translation and test-push jobs on by the service's clock: a translation ends 4 s
// after it was asked ("failed" for an English title holding "#fail"), a test push is sending
// after 1 s and sent after 2 s.
void advanceAnnouncementJobs(ServiceState &state);

// Why `userId` does not get the announcement whatever its schedule: "unpublished" (a draft,
// or a test that only administrators see) or "audience"; nothing when the user gets it.
std::optional<QString> announcementRefusal(ServiceState &state, qint64 announcementId,
                                           qint64 userId);

// The announcement as the users' feed sends it to `userId` (texts in the user's language once
// translated); `row` is a row of "announcements" with the user's marks.
Json feedAnnouncementJson(ServiceState &state, const QSqlRecord &row, qint64 userId);

} // namespace melodeck::standin
