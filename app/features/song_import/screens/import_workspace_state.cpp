/*
 * Derives the workspace's counts and rows from the shared history provider on each read, and
 * itself keeps only the destination, the filter and which pages are open. A change on either side
 * emits the one changed signal, on which bindings read the properties again. Fetches and imports
 * run as detached coroutines that can outlast the screen, so they go through QPointers to the
 * state and the container. An import runs from startImport to runImport, which asks for a
 * destination if none is chosen and fetches the history again afterwards.
 */
#include "features/song_import/screens/import_workspace_state.h"

#include "features/song_import/application/import_dialogs.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "features/song_import/screens/import_tile_map.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/screens/organization_variant.h"
#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ImportWorkspaceState::ImportWorkspaceState(QObject *parent) : ScreenState(parent) {}

ImportWorkspaceState::~ImportWorkspaceState() = default;

void ImportWorkspaceState::attached()
{
    listen(songImportHistoryProvider, [this](auto &, auto &) { emit changed(); });
    // The posted task may run after this object is gone, so it holds a QPointer instead of a bare
    // this.
    QPointer<ImportWorkspaceState> self(this);
    // Each new workspace shows the history afresh.
    registry()->scheduler().post([self] {
        if (self && self->registry())
            runDetached(self->registry()->notifier(songImportHistoryProvider).fetchPage());
    });
    emit changed();
}

void ImportWorkspaceState::setHistoryFilter(const QString &filter)
{
    const ImportHistoryFilter next = importHistoryFilterFromName(filter);
    // Setting the same filter again emits nothing, so bindings are not evaluated for no change.
    if (next == m_filter)
        return;
    m_filter = next;
    emit changed();
}

bool ImportWorkspaceState::destinationPersonal() const
{
    // False also while nothing is chosen, so false alone does not mean that an organisation is the
    // destination.
    return m_target && !m_target->target.organizationId;
}

QString ImportWorkspaceState::destinationLabel() const
{
    return m_target ? m_target->label() : Tr::t(u"common.select"_s);
}

QVariant ImportWorkspaceState::destinationOrganization() const
{
    // The record can be missing although an organisation's id is set, because chooseDestination
    // may know only the id.
    return m_target && m_target->organization
               ? QVariant(organizationRecordToVariant(*m_target->organization))
               : QVariant();
}

QVariant ImportWorkspaceState::destinationValue() const
{
    if (!m_target)
        return {};
    // The same coding that chooseDestination reads: with organisation 42 chosen this gives 42,
    // with the personal library -1, and the invalid value above means no choice yet.
    return m_target->target.organizationId ? QVariant(*m_target->target.organizationId)
                                           : QVariant(qint64(-1));
}

namespace {

// Without a container the list is empty, so the counts come out as 0 and the rows as none instead
// of failing.
QList<SongImportResponse> loadedImports(const QPointer<ProviderContainer> &container)
{
    return container ? container->read(songImportHistoryProvider).items()
                     : QList<SongImportResponse>();
}

} // namespace

int ImportWorkspaceState::activeCount() const
{
    // The three counts cover only the imports loaded so far: with 20 loaded of 57, they are drawn
    // from those 20, while totalCount can say 57.
    return importWorkspaceCounts(loadedImports(registry())).active;
}

int ImportWorkspaceState::reviewCount() const
{
    return importWorkspaceCounts(loadedImports(registry())).review;
}

int ImportWorkspaceState::recentCount() const
{
    return importWorkspaceCounts(loadedImports(registry())).recent;
}

int ImportWorkspaceState::totalCount() const
{
    if (!registry())
        return 0;
    const SongImportHistoryState &history = registry()->read(songImportHistoryProvider);
    return static_cast<int>(history.totalItems().value_or(history.items().size()));
}

QVariantList ImportWorkspaceState::recentRows() const
{
    QVariantList rows;
    // Takes the first five in the provider's order, or fewer if fewer are loaded; the history
    // filter plays no part here.
    for (const SongImportResponse &import : loadedImports(registry()).mid(0, 5))
        rows.append(importTileMap(import));
    return rows;
}

QVariantList ImportWorkspaceState::feedRows() const
{
    QVariantList rows;
    // The filter only hides rows that are already loaded. It does not change what is fetched, so a
    // filtered feed can be short or empty while more pages remain.
    for (const SongImportResponse &import : loadedImports(registry()))
        if (importHistoryFilterMatches(m_filter, import.status()))
            rows.append(importTileMap(import));
    return rows;
}

bool ImportWorkspaceState::isInitialLoading() const
{
    return registry() && registry()->read(songImportHistoryProvider).isInitialLoading();
}

bool ImportWorkspaceState::isLoadingMore() const
{
    return registry() && registry()->read(songImportHistoryProvider).isLoadingMore();
}

void ImportWorkspaceState::startImport(const QString &action)
{
    static const QHash<QString, SongImportAction> actions{
        {u"text"_s, SongImportAction::Text},
        {u"camera"_s, SongImportAction::Camera},
        {u"gallery"_s, SongImportAction::Gallery},
        {u"document"_s, SongImportAction::Document}};
    const auto found = actions.constFind(action);
    // An unknown action name is ignored.
    if (found == actions.cend())
        return;
    // The desktop's camera card takes no press.
    if (*found == SongImportAction::Camera && !cameraSupported())
        return;
    runDetached(runImport(*found));
}

QCoro::Task<> ImportWorkspaceState::runImport(SongImportAction action)
{
    // Each co_await below may end after the screen or the container has gone, so both pointers are
    // tested before members or providers are used again.
    QPointer<ImportWorkspaceState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    auto loading = container->notifier(editableSongOrganizationsProvider).future();
    const QList<OrganizationResponse> organizations = co_await loading;
    if (!self || !container)
        co_return;
    // A destination once chosen is kept for later imports, so the picker appears only while there
    // is none. Cancelling it ends the run before any import starts and leaves the destination
    // unset.
    if (!m_target) {
        auto picking = showSongImportTargetPicker(*container, organizations);
        const std::optional<SongImportTargetSelection> picked = co_await picking;
        if (!self || !container || !picked)
            co_return;
        m_target = picked;
        emit changed();
    }
    auto view = std::make_shared<NavigatorImportActionView>(*container);
    auto running = runSongImportAction(*container, action, m_target->target, std::move(view));
    co_await running;
    // The import may have added an entry, so the history is fetched again whatever the outcome of
    // the action, provided the screen is still there.
    if (self && container)
        runDetached(container->notifier(songImportHistoryProvider).fetchPage());
}

void ImportWorkspaceState::chooseDestination(const QVariant &value)
{
    // A null choice is ignored, so this method can change the destination but never clear it.
    if (!value.isValid() || value.isNull() || !registry())
        return;
    const qint64 id = value.toLongLong();
    SongImportTargetSelection selection;
    if (id != -1) {
        selection.target.organizationId = id;
        const auto editable = registry()->read(editableSongOrganizationsProvider);
        // The record is looked up only among organisations that are already loaded. If they are
        // not, or the id is not among them, the target still carries the id: destinationValue then
        // gives 42, say, while destinationOrganization stays null.
        if (editable.hasValue())
            for (const OrganizationResponse &organization : editable.value())
                if (organization.id() == id)
                    selection.organization = organization;
    }
    m_target = selection;
    emit changed();
}

void ImportWorkspaceState::openHistory()
{
    if (m_showHistory)
        return;
    m_showHistory = true;
    emit changed();
}

void ImportWorkspaceState::closeHistory()
{
    if (!m_showHistory)
        return;
    m_showHistory = false;
    emit changed();
}

void ImportWorkspaceState::openImportDetails(qint64 importId)
{
    // Opening a second import replaces the first; only one import's details are open at a time.
    m_openImportId = importId;
    emit changed();
}

void ImportWorkspaceState::closeImportDetails()
{
    if (!m_openImportId)
        return;
    m_openImportId.reset();
    emit changed();
}

void ImportWorkspaceState::pageRemoved(const QString &key)
{
    // The details lie over the history, so they are matched first, by exact key: for import 42
    // that is "import-workspace-detail-42". Any other key is taken for the history page if that is
    // open. The close methods do nothing when their page is already closed, so a repeated report
    // is harmless.
    if (m_openImportId && key == u"import-workspace-detail-%1"_s.arg(*m_openImportId))
        closeImportDetails();
    else if (m_showHistory)
        closeHistory();
}

void ImportWorkspaceState::refresh()
{
    if (registry())
        runDetached(registry()->notifier(songImportHistoryProvider).fetchPage());
}

void ImportWorkspaceState::handleHistoryScroll(double offset, double maxExtent)
{
    if (!m_showHistory || !registry())
        return;
    const SongImportHistoryState &history = registry()->read(songImportHistoryProvider);
    // The first load and a later page both count as loading, so the rule sees a fetch of either
    // kind that is still under way.
    if (shouldLoadNextImportPage(offset, maxExtent, history.hasMore(),
                                 history.isInitialLoading() || history.isLoadingMore()))
        runDetached(registry()->notifier(songImportHistoryProvider).loadNextPage());
}

} // namespace melodeck
