#pragma once

#include "service_state.h"

namespace melodeck::standin {

// Fills a fresh state file from the fixtures (users, organisations with members, songs,
// songbooks); does nothing when the file already holds users.
void seedFixtures(ServiceState &state, const QString &fixturesPath);
// Adds generated songs to the first user's personal library until it holds `count` of them.
void generateSongs(ServiceState &state, int count);

} // namespace melodeck::standin
