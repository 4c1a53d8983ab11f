#pragma once

#include "service_state.h"

namespace melodeck::standin {

// Fills a fresh state file's inboxes and announcements from the fixtures: the same
// notifications for every user, ids and times resolved against the seeded library. Does
// nothing when announcements exist already.
void seedNotificationFixtures(ServiceState &state, const QString &fixturesPath,
                              const QString &folder);
// Adds generated notifications to the first user's inbox until it holds `count` of them.
void generateNotifications(ServiceState &state, int count);

} // namespace melodeck::standin
