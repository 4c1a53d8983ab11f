#pragma once

#include "preferences/preferences_store.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace melodeck {

// A library area's scope: none means every accessible library, -1 the personal library,
// any other value that organisation. Stored once per installation, not per user.
namespace WorkspaceScopeKeys {
inline constexpr auto unifiedFlag = "use_unified_workspace_scope";
inline constexpr auto unified = "workspace_scope_organization_id";
inline constexpr auto songs = "songs_scope_organization_id";
inline constexpr auto songbooks = "songbooks_scope_organization_id";
inline constexpr auto sets = "sets_scope_organization_id";
} // namespace WorkspaceScopeKeys

inline constexpr qint64 personalWorkspaceScope = -1;

// Whether one scope serves all three areas; off when never stored.
bool useUnifiedWorkspaceScope(const PreferencesStore &store);
// The area's scope, or the unified one while unified mode is on.
std::optional<qint64> readWorkspaceScopePreference(const PreferencesStore &store,
                                                   const QString &areaKey);
// In unified mode the value goes to the unified key and all three area keys (none removes
// all four), whatever the area; otherwise to the area's key alone. Writes happen in order,
// the unified key first.
QCoro::Task<void> writeWorkspaceScopePreference(PreferencesStore &store, QString areaKey,
                                                std::optional<qint64> value);
// Removes every scope key that points at the organisation, whatever the unified flag says.
QCoro::Task<void> clearWorkspaceScopePreferenceForOrganization(PreferencesStore &store,
                                                               qint64 organizationId);

} // namespace melodeck
