#pragma once

#include "registry/ref.h"
#include "theme/session_email_provider.h"

namespace melodeck {

// Builds the calling holder again once the signed-in account has changed (sign-out too).
// Watching the session would rebuild it on every change of the session's state; this only
// on another account.
inline void rebuildOnAccountChange(Ref &ref)
{
    ref.read(sessionEmailProvider);
    ref.listen(sessionEmailProvider,
               [ref](const auto &, const auto &) mutable { ref.invalidateSelf(); });
}

} // namespace melodeck
