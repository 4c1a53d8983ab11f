#pragma once

#include "preferences/preferences_store.h"
#include "registry/provider.h"
#include "registry/provider_errors.h"

namespace melodeck {

// Set at start-up to the opened store; there is no default.
inline const Provider<PreferencesStore *> sharedPreferencesProvider{
    QStringLiteral("sharedPreferencesProvider"), [](Ref &) -> PreferencesStore * {
        throw ProgrammingError("sharedPreferencesProvider must be overridden");
    }};

} // namespace melodeck
