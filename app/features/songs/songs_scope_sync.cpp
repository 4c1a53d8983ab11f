#include "features/songs/songs_scope_sync.h"

#include "features/library/all_songs_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/provider_container.h"

namespace melodeck {

namespace {

const QString kSongsScopeKey = QString::fromLatin1(WorkspaceScopeKeys::songs);

// The keys whose change can change what the songs area reads as its stored scope.
bool readsSongsScope(const QString &key)
{
    return key == QLatin1String(WorkspaceScopeKeys::unifiedFlag) ||
           key == QLatin1String(WorkspaceScopeKeys::unified) || key == kSongsScopeKey;
}

} // namespace

SongsScopeSync::SongsScopeSync(ProviderContainer &container) : m_container(&container)
{
    // It follows changes of the stored scope rather than every rebuild of the screen: the
    // import's review and a notification's songs entry set a scope of their own, which a
    // rebuild would take back at once.
    PreferencesStore *store = container.read(sharedPreferencesProvider);
    connect(store, &PreferencesStore::changed, this, [this, store](const QString &key) {
        if (readsSongsScope(key) && useUnifiedWorkspaceScope(*store))
            followStoredScope();
    });
    followStoredScope();
}

void SongsScopeSync::followStoredScope()
{
    if (m_followScheduled || !m_container)
        return;
    m_followScheduled = true;
    QPointer<SongsScopeSync> self(this);
    m_container->scheduler().afterFrame([self] {
        if (!self || !self->m_container)
            return;
        self->m_followScheduled = false;
        ProviderContainer &container = *self->m_container;
        const PreferencesStore &store = *container.read(sharedPreferencesProvider);
        const std::optional<qint64> stored = readWorkspaceScopePreference(store, kSongsScopeKey);
        auto &library = container.notifier(allSongsNotifierProvider);
        // Outside unified mode a scope that was never stored leaves the library's as it is.
        if (stored == library.state().filterOrganizationId ||
            (!stored && !useUnifiedWorkspaceScope(store)))
            return;
        library.setOrganizationFilter(stored);
        library.clearSelection();
    });
}

void SongsScopeSync::checkAccess()
{
    if (!m_container)
        return;
    const std::optional<qint64> scope =
        m_container->read(allSongsNotifierProvider).filterOrganizationId;
    if (!scope || *scope == personalWorkspaceScope)
        return;
    const auto accessible = m_container->read(accessibleOrganizationsProvider);
    if (!accessible.hasValue())
        return;
    for (const OrganizationResponse &organization : accessible.value()) {
        if (organization.id() == *scope)
            return;
    }
    QPointer<SongsScopeSync> self(this);
    const qint64 organizationId = *scope;
    m_container->scheduler().afterFrame([self, organizationId] {
        if (!self || !self->m_container)
            return;
        ProviderContainer &container = *self->m_container;
        auto &library = container.notifier(allSongsNotifierProvider);
        if (library.state().filterOrganizationId != std::optional<qint64>(organizationId))
            return;
        PreferencesStore *store = container.read(sharedPreferencesProvider);
        clearWorkspaceScopePreferenceForOrganization(*store, organizationId);
        library.setOrganizationFilter(std::nullopt);
        library.clearSelection();
    });
}

} // namespace melodeck
