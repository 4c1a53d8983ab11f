#pragma once

#include "registry/provider.h"

namespace melodeck {

// Fills the push handling's live port with the live sessions, which come before the
// notifications and cannot name the port themselves.
Override notificationLiveSessionsOverride();

} // namespace melodeck
