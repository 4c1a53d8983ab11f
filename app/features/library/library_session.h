#pragma once

#include "features/auth/domain/auth_state.h"
#include "registry/provider_container.h"

#include <QCoroTask>

#include <optional>

namespace melodeck {

// The settled session, read once (a failed session load reads as signed out).
QCoro::Task<AuthState> currentSession(ProviderContainer &container);

// The e-mail the song maps are bound to: none unless somebody is signed in.
std::optional<QString> sessionCacheEmail(const AuthState &session);

} // namespace melodeck
