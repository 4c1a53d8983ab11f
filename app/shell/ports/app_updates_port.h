#pragma once

#include "registry/provider.h"

namespace melodeck {

// Whether an app update is offered (the update to show exists). Watched: false until the
// updates land, when their owner overrides it with a provider that watches its state.
extern const Provider<bool> visibleAppUpdatePortProvider;

} // namespace melodeck
