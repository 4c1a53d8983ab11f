#pragma once

#include "service_state.h"

namespace melodeck::standin {

// Gives a fresh state file's users finished imports of every kind and outcome (their songs
// join the library). Does nothing when imports exist already.
void seedImportFixtures(ServiceState &state);

} // namespace melodeck::standin
