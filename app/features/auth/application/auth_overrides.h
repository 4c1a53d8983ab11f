#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// What sign-in fills in for the layers below it, to add to the registry at start-up: the
// shared client's way of ending a session, and the signed-in e-mail the account-scoped
// theme settings follow.
std::vector<Override> authProviderOverrides();

// Lets screens reach the sign-in state holders by name (Holder { provider: "authProvider" }).
void registerAuthQmlHolders();

} // namespace melodeck
