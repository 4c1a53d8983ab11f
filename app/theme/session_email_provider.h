#pragma once

#include "registry/provider.h"

#include <QString>

#include <optional>

namespace melodeck {

// The e-mail of the signed-in session once the session has loaded one. Sign-in sets it at
// start-up to follow its session state; until then there is none and account-scoped
// settings fall back to the remembered "auth_email".
extern const Provider<std::optional<QString>> sessionEmailProvider;

} // namespace melodeck
