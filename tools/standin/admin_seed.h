#pragma once

#include "service_state.h"

namespace melodeck::standin {

// The admin statistics' own data: what each user signed in with, on which devices and
// application builds, when last active, whether deactivated or deleted. Runs once.
void seedAdminFixtures(ServiceState &state, int extraUsers);

// The growth metrics, in the console's order.
const QStringList &adminMetrics();

} // namespace melodeck::standin
