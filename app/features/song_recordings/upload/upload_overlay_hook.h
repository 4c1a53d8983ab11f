#pragma once

#include "registry/provider.h"

#include <functional>

namespace melodeck {

// Told whenever an upload is queued, so that the window makes the overlay that shows the
// uploads only once there is one; does nothing unless start-up fills it.
using UploadOverlayHook = std::function<void()>;
extern const Provider<UploadOverlayHook> uploadOverlayHookProvider;

} // namespace melodeck
