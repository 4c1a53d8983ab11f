#pragma once

#include "service_state.h"

namespace melodeck::standin {

// What the admin statistics learn of a user's use of the service: the user is active now, and
// with `signedIn` has signed in now.
void recordUserActivity(ServiceState &state, qint64 userId, bool signedIn);

} // namespace melodeck::standin
