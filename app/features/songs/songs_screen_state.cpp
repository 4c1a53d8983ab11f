/*
 * Connects the songs screen to the library: it keeps copies of the library state and the paged
 * list, and feeds the row model from them. User actions go to the notifier, and their effect comes
 * back through the listens set up in attached, which replace the copies and announce the change.
 * While an import is under review its songs take the place of the paged list in the same row
 * model. Work that waits holds an alive guard and checks it before touching the object again.
 */
#include "features/songs/songs_screen_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/library_refresh.h"
#include "features/library/library_view_host.h"
#include "features/library/paged_song_list_model.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_actions_host.h"
#include "features/library/song_open_workflows.h"
#include "features/library/song_repository.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbooks_notifier.h"
#include "features/songs/song_filter_rules.h"
#include "features/songs/song_library_rows_model.h"
#include "features/songs/songs_empty_state.h"
#include "features/songs/songs_header_texts.h"
#include "features/songs/songs_scope_sync.h"
#include "features/songs/songs_selection_actions.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/provider_container.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/song_editor_port.h"
#include "theme/app_text_styles.h"

#include <QFontMetricsF>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Rendering and notation are captured by value, so a formatter keeps the notation it was made
// with. The notation listens in attached therefore hand the rows a new one.
SongLibraryRowsModel::KeyFormatter keyFormatter(ProviderContainer &container)
{
    const ChordRendering rendering = container.read(chordRenderingProvider);
    const ChordNotation notation = container.read(chordNotationProvider);
    return [rendering, notation](const QString &key) {
        return rendering.format(key, notation.system, notation.style);
    };
}

TagLabelMeasurer tagMeasurer()
{
    // The metrics are made once and captured, not built again for each label; they must match the
    // font the tile draws its tags with, or the measured widths are off.
    const QFontMetricsF metrics(AppTextStyles::metadata({}, true).withWeight(700).font());
    return [metrics](const QString &label, qreal) { return metrics.horizontalAdvance(label); };
}

AllSongsSearchSortField sortChoiceOf(SongSortField field)
{
    switch (field) {
    case SongSortField::title:
        return AllSongsSearchSortField::title;
    case SongSortField::createdAt:
        return AllSongsSearchSortField::dateCreated;
    case SongSortField::lastOpenedAt:
        // The last-opened field leaves the switch and shares the final return, which also answers
        // for a value outside the enum.
        break;
    }
    return AllSongsSearchSortField::lastViewed;
}

// Without the pending-review report: the viewer's save already said what it had to.
QCoro::Task<> markEditedSongReviewed(QPointer<ProviderContainer> container, qint64 songId)
{
    // The callback that leads here can outlive the registry, which is why it holds a guarded
    // pointer.
    if (!container)
        co_return;
    // The port is copied into the coroutine's frame, so it lasts until the marking has finished.
    const ImportPort imports = container->read(importPortProvider);
    auto marking = imports.markImportSongReviewed(*container, songId, std::nullopt, false);
    co_await marking;
}

} // namespace

SongsScreenState::SongsScreenState(QObject *parent) : ScreenState(parent) {}

SongsScreenState::~SongsScreenState()
{
    // The rows stop following the list before the list goes.
    if (m_rows)
        m_rows->setSource(nullptr);
}

// Order matters: the state copy, the scope sync, the list and the rows must exist before the
// listens, whose callbacks use them without a null check. The calls at the end do the first fill.
void SongsScreenState::attached()
{
    ProviderContainer &container = *registry();
    m_state = container.read(allSongsNotifierProvider);
    m_scope = std::make_unique<SongsScopeSync>(container);
    m_source =
        std::make_unique<PagedSongListModel>(container, container.read(pagedAllSongsQueryProvider));
    // The rows get a plain pointer to the list, which this object goes on owning; the destructor
    // takes that pointer back first.
    m_rows = std::make_unique<SongLibraryRowsModel>(m_source.get(), keyFormatter(container),
                                                    tagMeasurer(), container.clock());
    m_selectAllTimer = std::make_unique<ClockTimer>(container.clock());
    Q_EMIT rowsChanged();

    listen(allSongsNotifierProvider,
           [this](const auto &, const AllSongsState &next) { libraryChanged(next); });
    listen(pagedAllSongsQueryProvider, [this](const auto &, const PagedSongsQuery &next) {
        // The list moves to the new query before querySeen reads the matching page state, so both
        // speak of the same query.
        m_source->setQuery(next);
        querySeen();
    });
    const auto inputs = [this](const auto &, const auto &) { m_changed.request(); };
    listen(organizationsApiProvider, inputs);
    listen(editableSongOrganizationsProvider, inputs);
    listen(accessibleOrganizationsProvider,
           [this](const auto &, const auto &) { m_scope->checkAccess(); });
    const auto notation = [this](const auto &, const auto &) {
        if (registry())
            m_rows->setKeyFormatter(keyFormatter(*registry()));
    };
    listen(chordRenderingProvider, notation);
    listen(chordNotationProvider, notation);
    const auto targets = [this](const auto &, const auto &) { m_changed.request(); };
    listen(allAccessibleSongbooksProvider, targets);
    listen(editableSongbookOrganizationsProvider, targets);
    listen(accessibleSetlistsPortProvider, targets);
    listen(editableSetlistOrganizationsProvider, targets);
    listen(importReviewStatePortProvider, inputs);
    // Which organisation's policy matters can depend on the songbooks: with the list filtered to
    // songbook 7, its organisation is known once the songbooks have loaded.
    listen(songbooksApiProvider, [this](const auto &, const auto &) {
        watchEmptyStatePolicy();
        m_changed.request();
    });
    watchEmptyStatePolicy();
    querySeen();
    updateInputs();
}

QObject *SongsScreenState::rows() const
{
    // Null until attached has built the model; rowsChanged tells bindings when to look again.
    return m_rows.get();
}

void SongsScreenState::libraryChanged(const AllSongsState &state)
{
    // The copy is replaced first, since the calls below read it, and the signal comes last, so
    // bindings see rows and policies already in step.
    m_state = state;
    updateInputs();
    watchPolicies();
    watchEmptyStatePolicy();
    m_scope->checkAccess();
    Q_EMIT changed();
}

// Keeps a listen on the access policy of each organisation among the selection.
void SongsScreenState::watchPolicies()
{
    if (!registry())
        return;
    // Builds the new set beside the old one and moves over the listens still needed. With 5 and 8
    // watched and songs of 3, 3 and 5 selected, 3 is added once, 5 is moved, and 8 goes with the
    // old map. Personal songs have no organisation and are skipped.
    std::map<qint64, Subscription> kept;
    for (const std::optional<qint64> &organizationId : m_state.selectedSongOrganizationIds) {
        if (!organizationId || kept.contains(*organizationId))
            continue;
        auto existing = m_policies.find(*organizationId);
        if (existing != m_policies.end()) {
            kept.emplace(*organizationId, std::move(existing->second));
            continue;
        }
        kept.emplace(
            *organizationId,
            registry()->listen(organizationAccessPolicyProvider(*organizationId),
                               [this](const auto &, const auto &) { m_changed.request(); }));
    }
    m_policies = std::move(kept);
}

std::optional<SongbookResponse> SongsScreenState::filteredSongbook() const
{
    if (!registry() || !m_state.filterSongbookId)
        return std::nullopt;
    // Songbooks that have not loaded read as an empty list, so the caller gets nothing, just as
    // for a songbook missing from the list.
    const auto songbooks = registry()->read(songbooksApiProvider).valueOrNull();
    for (const SongbookResponse &songbook : songbooks ? *songbooks : QList<SongbookResponse>()) {
        if (songbook.id() == *m_state.filterSongbookId)
            return songbook;
    }
    return std::nullopt;
}

void SongsScreenState::watchEmptyStatePolicy()
{
    if (!registry())
        return;
    // Picks the organisation whose right canManageEmptySongList will ask for: the scope first,
    // else the filtered songbook's library. The personal scope needs no policy.
    std::optional<qint64> organizationId = m_state.filterOrganizationId;
    if (organizationId == personalWorkspaceScope)
        organizationId.reset();
    else if (!organizationId) {
        if (const auto songbook = filteredSongbook())
            organizationId = songbook->organizationId();
    }
    // This runs on every library change, so an unchanged organisation keeps its listen; two empty
    // ids compare equal as well.
    if (organizationId == m_emptyStatePolicyId)
        return;
    m_emptyStatePolicyId = organizationId;
    m_emptyStatePolicy =
        organizationId
            ? registry()->listen(organizationAccessPolicyProvider(*organizationId),
                                 [this](const auto &, const auto &) { m_changed.request(); })
            : Subscription();
}

void SongsScreenState::querySeen()
{
    if (!registry())
        return;
    m_query = registry()->read(pagedAllSongsQueryProvider);
    // Assigning the new listen replaces the one on the previous query, so pages of an abandoned
    // search no longer reach listSeen.
    m_listListen = registry()->listen(pagedSongsProvider(m_query),
                                      [this](const auto &, const auto &) { listSeen(); });
    // The new query may already have pages, so the state is read at once and not just at its next
    // change.
    listSeen();
}

void SongsScreenState::listSeen()
{
    if (!registry())
        return;
    m_list = registry()->read(pagedSongsProvider(m_query));
    // Without a total from the list, the number of loaded songs stands in: no total and 50 songs
    // loaded give 50.
    const qint64 count = m_list.totalItems().value_or(m_list.items().size());
    // A reload keeps showing the count it had.
    if (!(m_list.isInitialLoading() && count == 0))
        m_lastKnownSongCount = count;
    Q_EMIT changed();
}

void SongsScreenState::updateInputs()
{
    if (!registry() || !m_rows)
        return;
    // Starts from the rows' present inputs, so a field not set below keeps its value.
    SongLibraryRowInputs inputs = m_rows->inputs();
    inputs.chapters = chapters();
    inputs.selectedIds =
        QSet<qint64>(m_state.selectedSongIds.cbegin(), m_state.selectedSongIds.cend());
    inputs.allSelected = m_state.isAllMatchingSongsSelected;
    // Cleared before the load is checked: without a loaded list the rows show no organisation name
    // rather than an outdated one.
    inputs.organizationNames.clear();
    const auto organizations = registry()->read(organizationsApiProvider);
    if (organizations.hasValue()) {
        for (const OrganizationResponse &organization : organizations.value())
            inputs.organizationNames.insert(organization.id(), organization.name());
    }
    inputs.editableOrganizationIds.clear();
    const auto editable = registry()->read(editableSongOrganizationsProvider);
    // A value that stands beside an error does not count, so organisation songs lose their editing
    // right until a good load. canEdit reads this set; personal songs do not depend on it.
    if (editable.hasValue() && !editable.hasError()) {
        for (const OrganizationResponse &organization : editable.value())
            inputs.editableOrganizationIds.insert(organization.id());
    }
    // Import labels and review badges; a review badge taps only while a review is open.
    const ImportReviewState imported = registry()->read(importReviewStatePortProvider);
    inputs.highlightedIds = imported.highlightedSongIds;
    inputs.reviewIds = imported.reviewSongIds;
    inputs.canMarkReviewed = imported.activeReviewImportId.has_value();
    m_rows->setInputs(inputs);
    showReview(imported);
}

// Compares the review with m_reviewing to find the moment it opens or closes. Without a review
// before or now, nothing is touched and the rows go on following the paged list.
void SongsScreenState::showReview(const ImportReviewState &review)
{
    const bool reviewing = review.activeReviewImportId.has_value();
    if (reviewing) {
        // The rows let go of the paged list first, so that its later changes cannot overwrite the
        // review's songs.
        if (!m_reviewing)
            m_rows->setSource(nullptr);
        m_reviewSongs = review.activeReviewSongs;
        // Runs on each pass during a review, since the review's songs may have changed while it
        // stayed open.
        m_rows->showSongs(m_reviewSongs);
    } else if (m_reviewing) {
        m_reviewSongs.clear();
        m_rows->setSource(m_source.get());
    }
    // Recorded last, because the branches above need the previous value.
    m_reviewing = reviewing;
}

const QList<SongResponse> &SongsScreenState::listedSongs() const
{
    // The reference points into a list that a later update may replace, so code that keeps the
    // songs must copy them. Outside a review m_source must exist, which is why callers test for an
    // attached state first.
    return m_reviewing ? m_reviewSongs : m_source->items();
}

QString SongsScreenState::listMode() const
{
    if (!registry())
        return u"skeleton"_s;
    // A review shows rows even when it holds no songs, and whatever the hidden paged list is
    // doing.
    if (m_reviewing)
        return u"rows"_s;
    if (m_list.items().isEmpty()) {
        // An error from before the refresh stays hidden while a refresh runs, so a retry shows the
        // skeleton and not the old failure. With songs loaded none of this applies: they stay on
        // screen.
        if (m_list.isInitialLoading() || (m_refreshes > 0 && m_list.error()))
            return u"skeleton"_s;
        if (m_list.error())
            return u"error"_s;
        // A search of blanks counts as none and leads to the starter mode.
        if (!m_state.searchQuery.trimmed().isEmpty())
            return u"noResults"_s;
        return u"starter"_s;
    }
    return u"rows"_s;
}

QVariantMap SongsScreenState::emptyState() const
{
    if (!registry())
        return {};
    QPointer<ProviderContainer> container = registry();
    return songsEmptyState(SongsEmptyListInputs{
        .library = m_state,
        .editableOrganizationsLoaded = canAddSong(),
        .canEditSongsIn = [container](qint64 organizationId) -> std::optional<bool> {
            // A policy still loading gives no answer, which the panel takes as no right; the
            // listen from watchEmptyStatePolicy asks for an update once it changes.
            const auto policy =
                loadedValue(container->read(organizationAccessPolicyProvider(organizationId)));
            return policy ? std::optional(policy->canEditSongs()) : std::nullopt;
        },
        .filteredSongbook = filteredSongbook(),
    });
}

QString SongsScreenState::errorMessage() const
{
    if (!registry() || !m_list.error())
        return {};
    return apiFailureMessage(m_list.error());
}

bool SongsScreenState::loadingMore() const
{
    return registry() && m_list.isLoadingMore();
}

bool SongsScreenState::showFullControls() const
{
    if (!registry())
        return false;
    // Any search, filter or other sort order makes the view a chosen one. An empty library sorted
    // by title thus keeps its controls, and the user can undo the choice.
    const bool defaultView =
        m_state.searchQuery.trimmed().isEmpty() && !m_state.filterOrganizationId &&
        !m_state.filterSongbookId && !m_state.filterSongbookUnfiled &&
        m_state.filterTags.isEmpty() && m_state.sortField == SongSortField::lastOpenedAt &&
        m_state.sortOrder == SongSortOrder::desc && !m_state.searchAuthor && !m_state.searchLyrics;
    // The controls go for an untouched view that has finished its first load with no songs; during
    // that load they stay.
    return !(defaultView && !m_list.isInitialLoading() && m_list.items().isEmpty());
}

QVariant SongsScreenState::scopeOrganizationId() const
{
    // An invalid variant means all songs; the personal scope passes through as its sentinel
    // number.
    return m_state.filterOrganizationId ? QVariant(*m_state.filterOrganizationId) : QVariant();
}

QString SongsScreenState::scopeLabel() const
{
    return songsScopeLabel(m_state.filterOrganizationId, organizations());
}

QString SongsScreenState::searchHint() const
{
    return songsSearchHint(m_state.filterOrganizationId, organizations());
}

QList<OrganizationResponse> SongsScreenState::organizations() const
{
    if (!registry())
        return {};
    const auto organizations = registry()->read(organizationsApiProvider);
    // Empty until loaded, so the scope label reads as all songs for an organisation whose name is
    // not there yet.
    return organizations.hasValue() ? organizations.value() : QList<OrganizationResponse>();
}

bool SongsScreenState::canAddSong() const
{
    // True also for an empty list: a user without editable organisations can still add personal
    // songs.
    return registry() && registry()->read(editableSongOrganizationsProvider).hasValue();
}

bool SongsScreenState::editorAvailable() const
{
    return registry() && registry()->read(songEditorPortProvider).available;
}

bool SongsScreenState::importAvailable() const
{
    return registry() && registry()->read(importPortProvider).available;
}

QVariantList SongsScreenState::editableOrganizations() const
{
    QVariantList organizations;
    if (!registry())
        return organizations;
    const auto editable = registry()->read(editableSongOrganizationsProvider);
    if (!editable.hasValue())
        return organizations;
    for (const OrganizationResponse &organization : editable.value())
        organizations.append(
            QVariantMap{{u"id"_s, organization.id()},
                        {u"name"_s, organization.name()},
                        {u"imageUrl"_s, organization.imageUrl().value_or(QString())}});
    return organizations;
}

QVariantMap SongsScreenState::addSongRequest(bool intoFilteredSongbook) const
{
    // Outside a songbook the dialog starts with the present scope and offers every editable
    // organisation.
    if (!intoFilteredSongbook || !m_state.filterSongbookId)
        return {{u"organizations"_s, editableOrganizations()},
                {u"initialOrganizationId"_s, scopeOrganizationId()},
                {u"songbookId"_s, QVariant()}};
    // A new song must share the songbook's library.
    QVariantList organizations = editableOrganizations();
    if (const auto songbook = filteredSongbook()) {
        const std::optional<qint64> library = songbook->organizationId();
        organizations.removeIf([library](const QVariant &organization) {
            // Compares optionals. For a songbook of organisation 3, the choices 3 and 5 shrink to
            // 3; for a personal songbook none remains, since an organisation's id never equals an
            // empty library.
            return idFromVariant(organization.toMap().value(u"id"_s)) != library;
        });
    }
    return {{u"organizations"_s, organizations},
            {u"initialOrganizationId"_s, QVariant()},
            {u"songbookId"_s, *m_state.filterSongbookId}};
}

void SongsScreenState::addSongChosen(const QVariant &result)
{
    // A dialog closed without a choice gives an empty map, whose mode matches neither an import
    // nor "manual", so nothing happens.
    const QVariantMap choice = result.toMap();
    static const QHash<QString, SongImportAction> imports{
        {u"text"_s, SongImportAction::Text},
        {u"camera"_s, SongImportAction::Camera},
        {u"gallery"_s, SongImportAction::Gallery},
        {u"document"_s, SongImportAction::Document}};
    const QString mode = choice.value(u"mode"_s).toString();
    if (const auto action = imports.constFind(mode); action != imports.cend()) {
        // An import takes the organisation alone; the songbook id is passed on just for a song
        // written by hand.
        importInto(*action, idFromVariant(choice.value(u"organizationId"_s)));
        return;
    }
    if (mode != u"manual"_s)
        return;
    SongEditRequest request;
    request.songbookId = idFromVariant(choice.value(u"songbookId"_s));
    request.organizationId = idFromVariant(choice.value(u"organizationId"_s));
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // dropped.
    writeSongIn(request);
}

// The request is taken by value because the coroutine outlives the caller's local variable.
QCoro::Task<> SongsScreenState::writeSongIn(SongEditRequest request)
{
    const auto alive = aliveGuard();
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const SongEditorPort editor = container->read(songEditorPortProvider);
    QCoro::Task<bool> editing = editor.openSongEditor(*container, request);
    const bool saved = co_await editing;
    // The screen or the registry may have gone while the editor was open, so both are checked
    // again. Without a save the list has not changed and needs no reload.
    if (!saved || !alive || !container)
        co_return;
    refreshSilently();
}

QCoro::Task<> SongsScreenState::importInto(SongImportAction action,
                                           std::optional<qint64> organizationId)
{
    const auto alive = aliveGuard();
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const ImportPort imports = container->read(importPortProvider);
    auto importing = imports.runSongImportAction(*container, action, organizationId);
    co_await importing;
    if (!alive || !container)
        co_return;
    // The action reports no result, so the list is reloaded even if the import was given up.
    refreshSilently();
}

bool SongsScreenState::canEdit(const SongResponse &song) const
{
    // Personal songs can always be edited. An organisation's song needs its id in the set
    // updateInputs filled, so the answer is no until that has loaded.
    return !song.organizationId() ||
           (m_rows && m_rows->inputs().editableOrganizationIds.contains(*song.organizationId()));
}

bool SongsScreenState::canAddToSongbook() const
{
    // m_source is tested before listedSongs, which follows that pointer outside a review. The two
    // checks below do the same.
    return registry() && m_source &&
           canAddSelectionToSongbook({*registry(), m_state, listedSongs()});
}

bool SongsScreenState::canAddToSetlist() const
{
    return registry() && m_source &&
           canAddSelectionToSetlist({*registry(), m_state, listedSongs()});
}

bool SongsScreenState::canCopy() const
{
    return registry() && m_source && canCopySelection({*registry(), m_state, listedSongs()});
}

bool SongsScreenState::canDelete() const
{
    // While select all is still collecting ids the selection is incomplete, so deleting waits.
    return !m_state.isSelectingAll && !m_state.selectedSongIds.isEmpty();
}

void SongsScreenState::setSearchQuery(const QString &text)
{
    if (registry())
        registry()->notifier(allSongsNotifierProvider).setSearchQuery(text);
}

void SongsScreenState::clearSearch()
{
    if (registry())
        registry()->notifier(allSongsNotifierProvider).clearSearch();
}

void SongsScreenState::tapRow(int row)
{
    // The row number comes from the view and may be older than the model, so it is checked against
    // the present count.
    if (!registry() || !m_rows || row < 0 || row >= m_rows->rowCount())
        return;
    // Taken as a copy, since the actions below may change the rows.
    const SongResponse song = m_rows->songAt(row);
    if (!m_state.isSelectionMode) {
        openSong(song, listedSongs());
        return;
    }
    // A tap now would change a selection that is still being filled.
    if (m_state.isSelectingAll)
        return;
    if (!canEdit(song)) {
        showError(Tr::t(u"songs.no_edit_permission"_s));
        return;
    }
    registry()
        ->notifier(allSongsNotifierProvider)
        .toggleSongSelection(song.id(), song.organizationId());
}

void SongsScreenState::longPressRow(int row)
{
    if (!registry() || !m_rows || row < 0 || row >= m_rows->rowCount())
        return;
    const SongResponse song = m_rows->songAt(row);
    // A song without the editing right is passed over silently here, while a tap in selection mode
    // explains the refusal.
    if (canEdit(song))
        registry()
            ->notifier(allSongsNotifierProvider)
            .startSelection(song.id(), song.organizationId());
}

void SongsScreenState::toggleSelectionMode()
{
    if (registry())
        registry()->notifier(allSongsNotifierProvider).toggleSelectionMode();
}

void SongsScreenState::clearSelection()
{
    if (registry())
        registry()->notifier(allSongsNotifierProvider).clearSelection();
}

void SongsScreenState::toggleSelectAll()
{
    if (!registry() || m_state.isSelectingAll)
        return;
    // The button works as a switch: with everything matching selected, the next press empties the
    // selection.
    if (m_state.isAllMatchingSongsSelected) {
        registry()->notifier(allSongsNotifierProvider).clearSelectedSongs();
        return;
    }
    runSelectAll();
}

QCoro::Task<> SongsScreenState::runSelectAll()
{
    const auto alive = aliveGuard();
    // The progress shows only for a request that takes longer than a second.
    m_selectAllTimer->start(selectAllProgressDelay, [this] {
        m_showSelectAllProgress = true;
        Q_EMIT changed();
    });
    // The failure is kept until after the clean-up, so the timer and the progress mark are reset
    // on success and on error alike.
    std::exception_ptr failure;
    try {
        co_await registry()->notifier(allSongsNotifierProvider).selectAllMatchingSongs();
    } catch (...) {
        failure = std::current_exception();
    }
    // Tested before any member is touched, as the object may have been destroyed during the
    // request.
    if (!alive)
        co_return;
    // An answer after 0.3 seconds stops the timer before it fires, and the progress never shows.
    m_selectAllTimer->stop();
    m_showSelectAllProgress = false;
    Q_EMIT changed();
    if (failure)
        showError(buildApiErrorMessage(failure, Tr::t(u"common.generic_error"_s), appTextLookup()));
}

void SongsScreenState::setOrganizationScope(const QVariant &organizationId)
{
    if (!registry())
        return;
    const std::optional<qint64> scope = idFromVariant(organizationId);
    PreferencesStore *store = registry()->read(sharedPreferencesProvider);
    // The stored scope is written before the library's. A follow that SongsScopeSync schedules for
    // this write runs after the frame, finds the two equal and leaves the library alone.
    writeWorkspaceScopePreference(*store, QString::fromLatin1(WorkspaceScopeKeys::songs), scope);
    auto &library = registry()->notifier(allSongsNotifierProvider);
    library.setOrganizationFilter(scope);
    // The selected songs may lie outside the new scope, so the selection does not carry over. A
    // changed tag filter drops it for the same reason.
    library.clearSelection();
}

void SongsScreenState::setTagFilters(const QStringList &tags)
{
    if (!registry())
        return;
    auto &library = registry()->notifier(allSongsNotifierProvider);
    library.setTagFilters(tags);
    library.clearSelection();
}

void SongsScreenState::removeTagFilter(const QString &tag)
{
    // Every written form of the tag goes.
    setTagFilters(tagFiltersWithout(m_state.filterTags, tag));
}

void SongsScreenState::removeAuthorSearch()
{
    if (registry())
        registry()
            ->notifier(allSongsNotifierProvider)
            .applyFilters(false, m_state.searchLyrics, sortChoiceOf(m_state.sortField),
                          m_state.sortOrder);
}

void SongsScreenState::removeLyricsSearch()
{
    if (registry())
        registry()
            ->notifier(allSongsNotifierProvider)
            .applyFilters(m_state.searchAuthor, false, sortChoiceOf(m_state.sortField),
                          m_state.sortOrder);
}

// The selection ends once the songs went in.
std::function<void()> SongsScreenState::selectionDone(bool refresh)
{
    // The flows call this after their dialogs, perhaps when the screen has closed; the guard then
    // turns the call into nothing. copySelected is the one that asks for the reload.
    const auto alive = aliveGuard();
    return [this, alive, refresh] {
        if (!alive)
            return;
        clearSelection();
        if (refresh)
            refreshSilently();
    };
}

void SongsScreenState::addSelectedToSetlist(QObject *songActions)
{
    // The cast gives null for a missing or foreign object, and the right is tested again at the
    // moment of the action, whatever the button showed.
    if (auto *view = qobject_cast<LibraryViewHost *>(songActions); view && canAddToSetlist())
        addSelectionToSetlist({*registry(), m_state, listedSongs()}, *view, selectionDone(false));
}

void SongsScreenState::moveSelected(QObject *songActions)
{
    // Moving needs the same right as adding to a songbook.
    if (auto *view = qobject_cast<LibraryViewHost *>(songActions); view && canAddToSongbook())
        moveSelectionToSongbook({*registry(), m_state, listedSongs()}, *view, selectionDone(false));
}

void SongsScreenState::copySelected(QObject *songActions)
{
    if (auto *view = qobject_cast<LibraryViewHost *>(songActions); view && canCopy())
        copySelection({*registry(), m_state, listedSongs()}, *view, selectionDone(true));
}

// The shared flow confirms, deletes, reports and offers the undo of a single song.
void SongsScreenState::deleteSelected(QObject *songActions)
{
    if (auto *host = qobject_cast<SongActionsHost *>(songActions); host && canDelete())
        host->deleteSelectedSongsFromLibrary();
}

void SongsScreenState::refreshSilently()
{
    // Reloads the query current at this moment, which may differ from the one shown when the edit
    // or import began.
    if (registry())
        registry()->notifier(pagedSongsProvider(m_query)).refreshLoadedPagesSilently();
}

void SongsScreenState::openSongById(qint64 songId)
{
    if (!m_source)
        return;
    // Looks in the list on screen, which is the review's during a review, so the opened song keeps
    // its neighbours.
    for (const SongResponse &song : listedSongs()) {
        if (song.id() == songId) {
            openSong(song, listedSongs());
            return;
        }
    }
    fetchAndOpen(songId);
}

// A song not among the loaded pages opens alone; a failed fetch says nothing.
QCoro::Task<> SongsScreenState::fetchAndOpen(qint64 songId)
{
    const auto alive = aliveGuard();
    QPointer<ProviderContainer> container = registry();
    std::optional<SongResponse> song;
    try {
        song = co_await container->read(songRepositoryProvider)->getSong(songId);
    } catch (...) {
        co_return;
    }
    if (!alive || !container || !song)
        co_return;
    // The fetched song is its own whole context, so there is no next or previous song to move to.
    openSong(*song, {*song});
}

// The new-import mark goes as the song opens; a song edited in the viewer has its import
// review marked done once its chords need none (the compact screen only during a review).
void SongsScreenState::openSong(const SongResponse &song, QList<SongResponse> songs)
{
    if (!registry())
        return;
    const ImportReviewState imported = registry()->read(importReviewStatePortProvider);
    // Read before the mark is dismissed below, since the dismissal concerns this very set.
    const bool highlighted = imported.highlightedSongIds.contains(song.id());
    QPointer<ProviderContainer> container = registry();
    // Captures the registry and not this object, so an edit saved after the screen has closed is
    // still marked.
    auto markEdited = [container](qint64 songId) {
        return markEditedSongReviewed(container, songId);
    };
    if (m_previewInOverlay) {
        if (highlighted)
            registry()->read(dismissImportedLabelProvider)(*registry(), song.id());
        // The songs are wrapped one by one in variants so that the signal can carry them to QML.
        QVariantList context;
        for (const SongResponse &listed : songs)
            context.append(QVariant::fromValue(listed));
        auto *edited = new SongEditedCallback(markEdited, nullptr);
        // The callback has no parent, so its lifetime is handed to the JavaScript engine, which
        // collects it once no script refers to it.
        QJSEngine::setObjectOwnership(edited, QJSEngine::JavaScriptOwnership);
        Q_EMIT songPreviewRequested(QVariant::fromValue(song), context, edited);
        return;
    }
    // Here the highlight travels with the request instead of being dismissed on the spot, as the
    // overlay branch does.
    SongOpenRequest request{song, std::move(songs), highlighted};
    if (imported.activeReviewImportId)
        request.onSongEdited = markEdited;
    openSongFromList(*registry(), std::move(request));
}

void SongsScreenState::loadMore()
{
    // With nothing loaded there is no next page: a failed first page comes again through the
    // retry or a pull, not through every change of the list's height.
    if (!registry() || m_reviewing || m_list.items().isEmpty())
        return;
    // Scrolling calls this again and again; the loading tests keep a second request from starting
    // while a page is on its way.
    if (m_list.hasMore() && !m_list.isInitialLoading() && !m_list.isLoadingMore())
        registry()->notifier(pagedSongsProvider(m_query)).loadNextPage();
}

void SongsScreenState::refreshLibrary()
{
    if (registry())
        runRefresh();
}

QCoro::Task<> SongsScreenState::runRefresh()
{
    const auto alive = aliveGuard();
    // A count and not a flag, since refreshes can overlap: two of them go 1, 2, 1, 0, and listMode
    // treats the list as refreshing until the last one ends.
    ++m_refreshes;
    Q_EMIT changed();
    auto refreshing = refreshSongsLibrary(*registry(), m_query);
    co_await refreshing;
    if (!alive)
        co_return;
    --m_refreshes;
    Q_EMIT changed();
    // Sent after the count has dropped, so a handler that reads listMode sees the state after this
    // refresh.
    Q_EMIT refreshFinished();
}

void SongsScreenState::listScrolled(qreal contentY, qreal viewHeight, qreal contentHeight)
{
    // With content 5000 high and a view of 800, loading starts at contentY 4200 less
    // nextPageDistance. A height of zero is a list not laid out yet and is ignored.
    if (contentHeight > 0 && contentY + viewHeight >= contentHeight - nextPageDistance)
        loadMore();
}

void SongsScreenState::showError(const QString &message)
{
    if (registry())
        registry()->notifier(appToastProvider).showErrorToast(message);
}

} // namespace melodeck
