#pragma once

#include "features/auth/domain/auth_state.h"
#include "registry/async_value.h"

#include <optional>

namespace melodeck {

// A session that has loaded and is signed in.
inline bool isSignedIn(const AsyncValue<AuthState> &session)
{
    return session.hasValue() && session.value().isAuthenticated;
}

// The change of authProvider keeps the same user signed in: the new session is signed in with
// the previous one's e-mail address. Caches of the user survive only such a change.
inline bool keepsSignedInUser(const std::optional<AsyncValue<AuthState>> &previous,
                              const AsyncValue<AuthState> &next)
{
    if (!isSignedIn(next) || !previous || !previous->hasValue())
        return false;
    return previous->value().email == next.value().email;
}

} // namespace melodeck
