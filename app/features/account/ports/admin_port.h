#pragma once

#include "registry/provider.h"

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The admin console's entry, until the admin area overrides the port: `openDashboard`
// (desktop or compact presentation) pushes its dashboard; empty, the entry is left out.
struct AdminEntryPort
{
    std::function<void(ProviderContainer &, bool desktop)> openDashboard;
};

extern const Provider<AdminEntryPort> adminEntryPortProvider;
// Watched: the signed-in user's id while the user is an administrator; none until the area
// lands.
extern const Provider<std::optional<qint64>> adminUiUserIdPortProvider;

} // namespace melodeck
