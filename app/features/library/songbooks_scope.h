#pragma once

#include "preferences/preferences_store.h"
#include "registry/provider.h"

#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

// Reads a library area's stored workspace scope (-1 the personal library, none everything
// accessible, any other value that organisation). The organisations area owns these
// preferences and overrides this provider; until it does, every area shows everything.
using WorkspaceScopeReader =
    std::function<std::optional<qint64>(const PreferencesStore &, const QString &areaKey)>;

extern const Provider<WorkspaceScopeReader> workspaceScopeReaderProvider;

// The area key of the songbook library's scope.
inline constexpr auto songbooksScopeKey = "songbooks_scope_organization_id";

} // namespace melodeck
