#pragma once

#include "registry/provider.h"

#include <functional>

namespace melodeck {

// Drops the pending notification navigation command (published by notification taps and
// consumed once by the main screen), so that nothing of a signed-out session opens later.
// The notifications subsystem overrides it with its holder's `clear`; until then there
// is never a pending command and it does nothing.
using NotificationTapNavigationClear = std::function<void()>;

extern const Provider<NotificationTapNavigationClear> notificationTapNavigationClearProvider;

} // namespace melodeck
