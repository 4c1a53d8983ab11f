/*
 * Reads, writes and clears the stored library scopes. The unified flag decides which key a read
 * uses and how many keys a write touches, while clearing goes by the stored values alone.
 */
#include "organizations/application/workspace_scope_preferences.h"

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Unified writes and clearing both loop over this list, so an area missing from it would be
// skipped by both.
const std::array<QString, 3> &areaKeys()
{
    static const std::array<QString, 3> keys{QString::fromLatin1(WorkspaceScopeKeys::songs),
                                             QString::fromLatin1(WorkspaceScopeKeys::songbooks),
                                             QString::fromLatin1(WorkspaceScopeKeys::sets)};
    return keys;
}

QString unifiedKey()
{
    return QString::fromLatin1(WorkspaceScopeKeys::unified);
}

// "No scope" is stored as the absence of the key, so an empty value removes it.
void storeOrRemove(PreferencesStore &preferences, const QString &key, std::optional<qint64> value)
{
    if (value)
        preferences.setInt(key, *value);
    else
        preferences.remove(key);
}

} // namespace

bool useUnifiedWorkspaceScope(const PreferencesStore &store)
{
    return store.getBool(QString::fromLatin1(WorkspaceScopeKeys::unifiedFlag)).value_or(false);
}

std::optional<qint64> readWorkspaceScopePreference(const PreferencesStore &store,
                                                   const QString &areaKey)
{
    return store.getInt(useUnifiedWorkspaceScope(store) ? unifiedKey() : areaKey);
}

QCoro::Task<void> writeWorkspaceScopePreference(PreferencesStore &preferences, QString areaKey,
                                                std::optional<qint64> value)
{
    if (!useUnifiedWorkspaceScope(preferences)) {
        storeOrRemove(preferences, areaKey, value);
        co_return;
    }
    storeOrRemove(preferences, unifiedKey(), value);
    // The area keys follow along, so each area still reads the last unified scope once the flag is
    // turned off.
    for (const QString &key : areaKeys())
        storeOrRemove(preferences, key, value);
}

QCoro::Task<void> clearWorkspaceScopePreferenceForOrganization(PreferencesStore &preferences,
                                                               qint64 organizationId)
{
    // An unset key reads as an empty optional, which equals no id, so it is left alone.
    if (preferences.getInt(unifiedKey()) == organizationId)
        preferences.remove(unifiedKey());
    for (const QString &key : areaKeys()) {
        if (preferences.getInt(key) == organizationId)
            preferences.remove(key);
    }
    // Nothing here waits; this statement is what makes the function a coroutine.
    co_return;
}

} // namespace melodeck
