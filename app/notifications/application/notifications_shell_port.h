#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What the notifications fill of the shell: the calls of its notifications port and the
// watched inbox count, tap command and home announcements.
std::vector<Override> notificationsShellOverrides();

} // namespace melodeck
