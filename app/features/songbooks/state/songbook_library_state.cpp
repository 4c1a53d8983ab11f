/*
 * Backs the songbook library in two layouts chosen by m_workspace: a workspace that opens a
 * songbook in place, and a compact one that pushes a songbook screen. Provider changes ask for a
 * recompute, which rebuilds m_shown, the filtered and sorted list that the getters, song counts
 * and policy subscriptions build on. Search, scope, sorting and selection live in the shared
 * library notifier, while the opened songbook and the counts are held here. Changes prompted by
 * signals, stored preferences or access loss go through afterFrame, which drops them if the object
 * has gone.
 */
#include "features/songbooks/state/songbook_library_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/songbook_notifier.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbooks_notifier.h"
#include "features/songbooks/rules/featured_songbook.h"
#include "features/songbooks/rules/songbook_sort_labels.h"
#include "features/songbooks/state/screen_values.h"
#include "features/songbooks/state/songbook_reads.h"
#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/workspace_scope_chip.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/songbook_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString kScopeKey = QString::fromLatin1(WorkspaceScopeKeys::songbooks);
// Both markers are negative, so they can share m_songCounts with real counts, which start at 0.
constexpr int kCountLoading = -1;
constexpr int kCountFailed = -2;

AllSongbooksState emptyLibraryState()
{
    return {};
}

} // namespace

SongbookLibraryState::SongbookLibraryState(QObject *parent) : ScreenState(parent) {}

SongbookLibraryState::~SongbookLibraryState()
{
    if (!registry() || m_workspace)
        return;
    // The compact library leaves no search or selection behind for the next visit.
    QPointer<ProviderContainer> container = registry();
    // The lambda captures the container and not `this`, since this object may no longer exist when
    // the posted step runs.
    container->scheduler().post([container] {
        if (!container)
            return;
        auto &library = container->notifier(allSongbooksNotifierProvider);
        library.clearSearch();
        library.clearSelection();
    });
}

void SongbookLibraryState::setWorkspace(bool workspace)
{
    m_workspace = workspace;
    Q_EMIT changed();
}

// The value is a trigger and carries no meaning of its own: one that differs from the last handled
// value clears the selection and, in the workspace, closes the opened songbook. With 3 already
// handled, setting 3 again does nothing, while 4 acts once. Before componentComplete the value is
// only stored.
void SongbookLibraryState::setSelectionResetSignal(int value)
{
    m_selectionResetSignal = value;
    if (!m_completed || value == m_handledSelectionReset)
        return;
    m_handledSelectionReset = value;
    afterFrame([](SongbookLibraryState &self) {
        self.notifier()->clearSelection();
        if (self.m_workspace)
            self.setOpened(std::nullopt);
    });
}

// Follows the same trigger rule as the selection reset signal, but ends by opening the requested
// songbook. m_requested is read in the deferred step, so a request assigned just after the signal
// is still the one that opens.
void SongbookLibraryState::setExternalSelectionSignal(int value)
{
    m_externalSelectionSignal = value;
    if (!m_completed || value == m_handledExternalSelection)
        return;
    m_handledExternalSelection = value;
    afterFrame([](SongbookLibraryState &self) {
        self.notifier()->clearSelection();
        if (self.m_workspace)
            self.setOpened(self.m_requested);
    });
}

QVariant SongbookLibraryState::requestedSongbook() const
{
    return m_requested ? QVariant::fromValue(*m_requested) : QVariant();
}

// Opens nothing by itself: the request takes effect at creation or with the next external
// selection signal. A variant that holds no songbook clears it.
void SongbookLibraryState::setRequestedSongbook(const QVariant &songbook)
{
    m_requested = songbookFromVariant(songbook);
}

void SongbookLibraryState::componentComplete()
{
    m_completed = true;
    // Signal values bound at creation count as already handled. Otherwise setting the same value
    // again after completion would clear the selection or open a songbook without a new trigger.
    m_handledSelectionReset = m_selectionResetSignal;
    m_handledExternalSelection = m_externalSelectionSignal;
    // A songbook requested at creation shows at once, without a recorded visit.
    if (m_workspace)
        m_opened = m_requested;
    ScreenState::componentComplete();
}

void SongbookLibraryState::attached()
{
    ProviderContainer &container = *registry();
    // One handler serves all the sources, because recompute starts from the current values and
    // does not need to know what changed.
    const auto onChange = [this](const auto &, const auto &) { recomputeLater(); };
    listen(songbooksApiProvider, onChange);
    listen(allSongbooksNotifierProvider, onChange);
    listen(organizationsApiProvider, onChange);
    listen(editableSongbookOrganizationsProvider, onChange);
    listen(recentlyVisitedSongbooksProvider, onChange);
    keep(listenForAccessLoss(
        container, [this](const OrganizationAccessLoss &loss) { handleAccessLoss(loss); }));
    // Brings in the scope stored in the preferences, and only when it differs from the notifier's,
    // which spares a needless filter change.
    afterFrame([](SongbookLibraryState &self) {
        const PreferencesStore &preferences = *self.registry()->read(sharedPreferencesProvider);
        const auto stored = readWorkspaceScopePreference(preferences, kScopeKey);
        if (stored != self.libraryState().filterOrganizationId)
            self.notifier()->setOrganizationFilter(stored);
    });
    recompute();
    // Emitted without a comparison, because componentComplete assigns m_opened directly and not
    // through setOpened.
    Q_EMIT openedSongbookChanged();
}

const AllSongbooksState &SongbookLibraryState::libraryState() const
{
    // The method returns a reference, so the fallback has to outlive the call; a static local
    // does.
    static const AllSongbooksState empty = emptyLibraryState();
    return registry() ? registry()->notifier(allSongbooksNotifierProvider).state() : empty;
}

AllSongbooksNotifier *SongbookLibraryState::notifier() const
{
    return registry() ? &registry()->notifier(allSongbooksNotifierProvider) : nullptr;
}

QList<OrganizationResponse> SongbookLibraryState::organizationList() const
{
    return registry() ? loadedOrganizations(*registry()) : QList<OrganizationResponse>();
}

std::optional<SongbookResponse> SongbookLibraryState::findShown(qint64 id) const
{
    for (const SongbookResponse &songbook : m_shown) {
        if (songbook.id() == id)
            return songbook;
    }
    return std::nullopt;
}

// m_shown holds only what passed the filter, so an id not found there is looked up among the
// loaded songbooks. An opened songbook can thus still be resolved after a search has hidden it.
std::optional<SongbookResponse> SongbookLibraryState::findLoaded(qint64 id) const
{
    if (const auto shown = findShown(id))
        return shown;
    return registry() ? loadedSongbook(*registry(), id) : std::nullopt;
}

void SongbookLibraryState::recompute()
{
    if (!registry())
        return;
    const auto list = registry()->read(songbooksApiProvider).valueOrNull();
    // Without a loaded value the shown list is emptied; bodyKind then tells loading and failure
    // apart from a library that really is empty.
    m_shown = list ? notifier()->filterAndSort(*list) : QList<SongbookResponse>();
    // Comes after m_shown is set, since the subscriptions follow the songbooks now shown.
    watchCountsAndPolicies();
    syncUnifiedScope();
    Q_EMIT changed();
}

// Rebuilds both subscription maps for the current list. Subscriptions already held are moved over,
// new ids are subscribed, and whatever stays behind in the old maps goes when these are replaced
// at the end. Going from songbooks 1 and 2 to 2 and 3 keeps 2, adds 3 and lets go of 1.
void SongbookLibraryState::watchCountsAndPolicies()
{
    std::map<qint64, Subscription> counts;
    std::map<qint64, Subscription> policies;
    for (const SongbookResponse &songbook : m_shown) {
        const qint64 id = songbook.id();
        if (const auto held = m_countSubscriptions.find(id); held != m_countSubscriptions.end()) {
            counts.emplace(id, std::move(held->second));
        } else {
            counts.emplace(
                id, registry()->listen(songbookSongCountApiProvider(id),
                                       [this, id](const auto &, const AsyncValue<qint64> &next) {
                                           // The value is tested before the error, so a count that
                                           // has both still shows its number.
                                           m_songCounts.insert(QString::number(id),
                                                               next.hasValue()   ? int(next.value())
                                                               : next.hasError() ? kCountFailed
                                                                                 : kCountLoading);
                                           // Deferred because recompute rebuilds the map that owns
                                           // this very subscription, which should not happen
                                           // inside its own callback.
                                           recomputeLater();
                                       }));
            // The listener covers later changes; the value at hand is read here so that the entry
            // exists without waiting for one.
            const auto value = registry()->read(songbookSongCountApiProvider(id));
            m_songCounts.insert(QString::number(id), value.hasValue()   ? int(value.value())
                                                     : value.hasError() ? kCountFailed
                                                                        : kCountLoading);
        }
        const auto organizationId = songbook.organizationId();
        // Personal songbooks have no organisation policy to watch, and songbooks of the same
        // organisation share one subscription.
        if (!organizationId || policies.contains(*organizationId))
            continue;
        if (const auto held = m_policySubscriptions.find(*organizationId);
            held != m_policySubscriptions.end())
            policies.emplace(*organizationId, std::move(held->second));
        else
            policies.emplace(
                *organizationId,
                registry()->listen(organizationAccessPolicyProvider(*organizationId),
                                   [this](const auto &, const auto &) { recomputeLater(); }));
    }
    m_countSubscriptions = std::move(counts);
    m_policySubscriptions = std::move(policies);
}

// Hands the step to the scheduler to run after the frame. The weak pointer and the second registry
// test are made just before the step runs, so steps can use registry() and notifier() without
// checks of their own.
void SongbookLibraryState::afterFrame(std::function<void(SongbookLibraryState &)> step)
{
    if (!registry())
        return;
    QPointer<SongbookLibraryState> self(this);
    registry()->scheduler().afterFrame([self, step = std::move(step)] {
        if (self && self->registry())
            step(*self);
    });
}

void SongbookLibraryState::syncUnifiedScope()
{
    const PreferencesStore &preferences = *registry()->read(sharedPreferencesProvider);
    // m_syncScheduled keeps several recomputes before the deferred step from queueing the same
    // correction again.
    if (!useUnifiedWorkspaceScope(preferences) || m_syncScheduled)
        return;
    const auto stored = readWorkspaceScopePreference(preferences, kScopeKey);
    // This comparison also ends the cycle: once the filter has been set to the stored scope, the
    // recompute that follows stops here.
    if (stored == libraryState().filterOrganizationId)
        return;
    m_syncScheduled = true;
    afterFrame([stored](SongbookLibraryState &self) {
        // Cleared before the filter changes, so a recompute set off by the next calls is free to
        // schedule another correction.
        self.m_syncScheduled = false;
        self.notifier()->setOrganizationFilter(stored);
        // The selection and the opened songbook were made under the previous scope, so neither is
        // carried into the new one.
        self.notifier()->clearSelection();
        if (self.m_workspace)
            self.setOpened(std::nullopt);
    });
}

void SongbookLibraryState::setOpened(std::optional<SongbookResponse> songbook)
{
    // Songbooks are compared by id alone, and before m_opened is overwritten. Replacing songbook 7
    // with a newer record of 7 stores the record without a signal; going from 7 to 8, or from 7 to
    // none, emits it.
    const bool same =
        (!songbook && !m_opened) || (songbook && m_opened && songbook->id() == m_opened->id());
    m_opened = std::move(songbook);
    if (!same)
        Q_EMIT openedSongbookChanged();
}

QVariantList SongbookLibraryState::songbooks() const
{
    QVariantList list;
    const QList<OrganizationResponse> organizations = organizationList();
    const auto &selected = libraryState().selectedSongbookIds;
    for (const SongbookResponse &songbook : m_shown) {
        QVariantMap entry = songbookToVariant(songbook, organizations);
        entry.insert(u"editable"_s, canEdit(songbook.id()));
        entry.insert(u"selected"_s, selected.contains(songbook.id()));
        list.append(entry);
    }
    return list;
}

bool SongbookLibraryState::listLoading() const
{
    // A value or an error already at hand means the list does not count as loading, even if a
    // refresh is under way.
    return registry() && !registry()->read(songbooksApiProvider).hasValue() &&
           !registry()->read(songbooksApiProvider).hasError();
}

QString SongbookLibraryState::errorMessage() const
{
    if (!registry())
        return {};
    const auto value = registry()->read(songbooksApiProvider);
    if (!value.hasError())
        return {};
    return apiFailureMessage(value.error());
}

// The order of the tests decides the result. Load failures and missing values come first, then any
// songbooks to show, and only an empty list is split further into a search without hits and a
// library without songbooks.
QString SongbookLibraryState::bodyKind() const
{
    if (!registry())
        return u"loading"_s;
    const auto value = registry()->read(songbooksApiProvider);
    // An error takes over the body only when there is no value beside it; with one, the songbooks
    // stay on view.
    if (value.hasError() && !value.hasValue())
        return u"error"_s;
    // While loading, the workspace already takes its content form, whereas the compact library has
    // a body of its own for it.
    if (!value.hasValue())
        return m_workspace ? u"content"_s : u"loading"_s;
    if (!m_shown.isEmpty())
        return u"content"_s;
    // Only a search leads to noResults. A scope that contains no songbooks gives the starter or
    // empty body.
    if (!trimmedSearch().isEmpty())
        return u"noResults"_s;
    return m_workspace ? u"starter"_s : u"empty"_s;
}

bool SongbookLibraryState::showControls() const
{
    const AllSongbooksState &state = libraryState();
    const bool filtersActive = !trimmedSearch().isEmpty() || state.filterOrganizationId ||
                               state.activeChip != SongbookSortChip::lastViewed ||
                               state.sortOrder != SortOrder::desc;
    const bool hasList = registry() && registry()->read(songbooksApiProvider).hasValue();
    // The controls are hidden only for a loaded, empty list with no search, no scope and the
    // default sorting. If a filter may be what emptied the list, they stay, since the user needs
    // them to undo it. While the list is loading or has failed without a value they stay as well.
    return !(hasList && m_shown.isEmpty() && !filtersActive);
}

int SongbookLibraryState::minLengthRemaining() const
{
    const int length = int(trimmedSearch().size());
    // Tells how many characters are missing from the minimum of three: "a" gives 2, "ab" gives 1
    // and "abc" gives 0. An empty search also gives 0, as nothing has been typed that falls short.
    return length > 0 && length < 3 ? 3 - length : 0;
}

QString SongbookLibraryState::searchHint() const
{
    const auto scope = libraryState().filterOrganizationId;
    if (!scope)
        return Tr::t(u"songbooks.search_all"_s);
    const QString search = Tr::t(u"songbooks.search_title"_s);
    // -1 stands for the personal library, which has no organisation id; an empty scope means all
    // songbooks.
    if (*scope == -1)
        return Tr::t(u"common.search_within"_s,
                     {{u"search"_s, search}, {u"library"_s, Tr::t(u"common.personal"_s)}});
    const QList<OrganizationResponse> organizations = organizationList();
    const OrganizationResponse *organization = findOrganization(organizations, *scope);
    // An organisation that is not in the loaded list, or whose name is blank, falls through to the
    // plain search title, so the hint never names an empty library.
    if (organization && !organization->name().trimmed().isEmpty())
        return Tr::t(u"common.search_within"_s,
                     {{u"search"_s, search}, {u"library"_s, organization->name().trimmed()}});
    return search;
}

QString SongbookLibraryState::sortLabel() const
{
    return Tr::t(workspaceSortLabelKey(libraryState().activeChip));
}

QString SongbookLibraryState::sortChipLabel() const
{
    return Tr::t(librarySortChipLabelKey(libraryState().activeChip, libraryState().sortOrder));
}

bool SongbookLibraryState::sortActive() const
{
    return libraryState().activeChip != SongbookSortChip::lastViewed ||
           libraryState().sortOrder != SortOrder::desc;
}

int SongbookLibraryState::sortField() const
{
    return int(allSongbooksSortField(libraryState().activeChip));
}

QVariant SongbookLibraryState::scope() const
{
    return idToVariant(libraryState().filterOrganizationId);
}

// Built anew from the current filter and organisations on each call; the label, kind and image
// getters each take one part of it.
WorkspaceScopeChip SongbookLibraryState::scopeChip() const
{
    return workspaceScopeChip(libraryState().filterOrganizationId, organizationList(),
                              Tr::t(u"songbooks.scope_all_title"_s));
}

QString SongbookLibraryState::scopeLabel() const
{
    return scopeChip().label;
}

QString SongbookLibraryState::scopeKind() const
{
    return scopeChip().kind;
}

QString SongbookLibraryState::scopeImageUrl() const
{
    return scopeChip().imageUrl;
}

bool SongbookLibraryState::organizationsLoading() const
{
    return registry() && scopeOrganizationsLoading(registry()->read(organizationsApiProvider));
}

bool SongbookLibraryState::organizationsFailed() const
{
    return registry() && scopeOrganizationsFailed(registry()->read(organizationsApiProvider));
}

QVariantList SongbookLibraryState::organizations() const
{
    QVariantList list;
    for (const OrganizationResponse &organization : organizationList())
        list.append(organizationToVariant(organization));
    return list;
}

bool SongbookLibraryState::canCreate() const
{
    // The list has to be loaded but may be empty, because a songbook can still be created in the
    // personal library then.
    return registry() && registry()->read(editableSongbookOrganizationsProvider).hasValue();
}

QVariant SongbookLibraryState::featured() const
{
    if (!registry() || listLoading())
        return {};
    // The pick is made from m_shown, so it follows the active search and scope. The recent visits
    // may not be loaded yet and are then passed as absent.
    const auto pick =
        featuredSongbook(m_shown, registry()->read(recentlyVisitedSongbooksProvider).valueOrNull());
    return pick ? QVariant(songbookToVariant(*pick, organizationList())) : QVariant();
}

QVariant SongbookLibraryState::openedSongbook() const
{
    return m_opened ? QVariant(songbookToVariant(*m_opened, organizationList())) : QVariant();
}

// Gives the view a key that changes with the body on show. For content it joins the ids in their
// shown order, so songbooks 3 and 1 give "songbooks-data-3-1" and sorting them the other way gives
// a different key.
QString SongbookLibraryState::transitionKey() const
{
    const QString kind = bodyKind();
    if (kind == u"loading"_s)
        return u"songbooks-loading"_s;
    if (kind == u"error"_s)
        return u"songbooks-error"_s;
    if (kind == u"content"_s) {
        QStringList ids;
        for (const SongbookResponse &songbook : m_shown)
            ids.append(QString::number(songbook.id()));
        return u"songbooks-data-"_s + ids.join(u'-');
    }
    // The starter, empty and noResults bodies share this form, told apart by query and scope: the
    // query "ab" without a scope gives "songbooks-empty-ab-null".
    const auto scope = libraryState().filterOrganizationId;
    return u"songbooks-empty-"_s + searchQuery() + u'-' +
           (scope ? QString::number(*scope) : u"null"_s);
}

bool SongbookLibraryState::canEdit(qint64 id) const
{
    const auto songbook = findLoaded(id);
    // An id that cannot be found is not editable. For the others the member pointer names the
    // policy right to be tested.
    return songbook && registry() &&
           songbookRightGranted(*registry(), *songbook,
                                &OrganizationAccessPolicy::canEditSongbooks);
}

QString SongbookLibraryState::countText(qint64 id, bool capitals) const
{
    // An id without an entry falls back to the loading marker, so a count not yet recorded reads
    // as "..." and not as zero.
    const int count = m_songCounts.value(QString::number(id), kCountLoading).toInt();
    if (count == kCountLoading)
        return u"..."_s;
    if (count == kCountFailed)
        return Tr::t(m_workspace ? u"api_errors.generic"_s : u"songbook.songs_count_error"_s);
    // The phone's tiles count in capitals in the interface language, as the workspace's do;
    // in English that reads "1 SONG" and "6 SONGS".
    const QString text = Tr::plural(u"songbook.songs_count"_s, count);
    // The compact library uses capitals whatever the caller asks for; only the workspace can get
    // the text as translated.
    return capitals || !m_workspace ? Tr::upper(text) : text;
}

bool SongbookLibraryState::countFailed(qint64 id) const
{
    return m_songCounts.value(QString::number(id), kCountLoading).toInt() == kCountFailed;
}

QString SongbookLibraryState::featuredMetadata() const
{
    const QVariant pick = featured();
    if (!pick.isValid())
        return {};
    // featured() returns the map form, and the record stored in it gives back the typed songbook.
    // songbookToVariant sets that key each time, so the dereference below has a value.
    const auto songbook = songbookFromVariant(pick);
    const int count = m_songCounts.value(QString::number(songbook->id()), kCountLoading).toInt();
    if (count == kCountLoading)
        return Tr::t(u"common.loading"_s);
    if (count == kCountFailed)
        return Tr::t(u"api_errors.generic"_s);
    return Tr::plural(u"songbook.songs_count"_s, count) + u" • "_s +
           songbookUpdatedOn(songbook->updatedAt());
}

void SongbookLibraryState::setSearchQuery(const QString &text)
{
    if (auto *library = notifier())
        library->setSearchQuery(text);
}

void SongbookLibraryState::clearSearch()
{
    setSearchQuery(QString());
}

void SongbookLibraryState::toggleSelectionMode()
{
    if (auto *library = notifier())
        library->toggleSelectionMode();
}

void SongbookLibraryState::applySort(int field, int order)
{
    // The clamp keeps the cast within the fields 0 to 2: a field of 5 becomes 2 and -1 becomes 0.
    // Any order other than 0 means descending.
    if (auto *library = notifier())
        library->applyFilters(AllSongbooksSortField(std::clamp(field, 0, 2)),
                              order == 0 ? SortOrder::asc : SortOrder::desc);
}

void SongbookLibraryState::setOrganizationScope(const QVariant &scope)
{
    if (!registry())
        return;
    const auto value = idFromVariant(scope);
    PreferencesStore &preferences = *registry()->read(sharedPreferencesProvider);
    // Written before the filter changes, because syncUnifiedScope compares the two on a recompute.
    // With the old scope still stored, it could set the filter back.
    writeWorkspaceScopePreference(preferences, kScopeKey, value);
    notifier()->setOrganizationFilter(value);
    notifier()->clearSelection();
    if (m_workspace)
        setOpened(std::nullopt);
}

// A tap has three meanings, tested in this order: it toggles the songbook in selection mode, opens
// it in place in the workspace, and pushes the songbook screen in the compact library.
void SongbookLibraryState::tapSongbook(qint64 id)
{
    if (!registry())
        return;
    if (isSelectionMode()) {
        // The selection is what deleteSelected works on, so a songbook the user may not edit is
        // refused with a toast and not added.
        if (canEdit(id))
            notifier()->toggleSongbookSelection(id);
        else
            registry()
                ->notifier(appToastProvider)
                .showErrorToast(Tr::t(u"songbooks.no_edit_permission"_s));
        return;
    }
    if (m_workspace) {
        openSongbook(id);
        return;
    }
    const auto songbook = findLoaded(id);
    if (!songbook)
        return;
    notifier()->markSongbookViewed(id);
    registry()
        ->read(shellNavigatorProvider)
        ->push(registry()->read(songbookScreensPortProvider).songbookScreen,
               {{u"songbookId"_s, id}, {u"songbook"_s, QVariant::fromValue(*songbook)}});
}

void SongbookLibraryState::longPressSongbook(qint64 id)
{
    // In selection mode a long press does nothing, as taps do the toggling there. Outside it, the
    // press needs the same edit right as a tap that selects.
    if (!isSelectionMode() && canEdit(id))
        notifier()->startSelection(id);
}

void SongbookLibraryState::openSongbook(qint64 id)
{
    const auto songbook = findLoaded(id);
    // Checked before the visit is recorded, so an unknown id leaves neither a visit nor a changed
    // selection.
    if (!songbook || !registry())
        return;
    notifier()->markSongbookViewed(id);
    setOpened(songbook);
    notifier()->clearSelection();
}

void SongbookLibraryState::closeSongbook()
{
    if (!m_opened || !registry())
        return;
    // Has to come before setOpened, which empties m_opened and with it the id needed here. The
    // selection cleared is the one inside the opened songbook, not the library's.
    registry()->notifier(songbookNotifierProvider(m_opened->id())).clearSelection();
    setOpened(std::nullopt);
}

QVariantMap SongbookLibraryState::deleteConfirmation() const
{
    const int n = selectedCount();
    // The title has two forms chosen by n == 1, while the message goes through the plural lookup
    // with the count itself.
    return {{u"count"_s, n},
            {u"title"_s,
             Tr::t(n == 1 ? u"songbooks.delete_title_single"_s : u"songbooks.delete_title"_s)},
            {u"message"_s, Tr::plural(u"songbooks.delete_desc"_s, n)},
            {u"confirmLabel"_s, Tr::t(u"songbooks.delete"_s)}};
}

void SongbookLibraryState::deleteSelected()
{
    // A copy, because the notifier's own selection can change while the deletion runs, and both
    // the toast and the check on the opened songbook need the ids as they were at the start.
    const QList<qint64> ids = libraryState().selectedSongbookIds;
    if (ids.isEmpty() || !registry())
        return;
    runDelete(QPointer(this), registry(), int(ids.size()), ids,
              m_opened ? std::optional<qint64>(m_opened->id()) : std::nullopt, m_workspace);
}

// Works on the values captured at the start, apart from the opened songbook, which is read again
// after the await because the user may have opened another one or closed it meanwhile.
QCoro::Task<void> SongbookLibraryState::runDelete(QPointer<SongbookLibraryState> self,
                                                  QPointer<ProviderContainer> container, int count,
                                                  QList<qint64> ids, std::optional<qint64> openedId,
                                                  bool workspace)
{
    std::exception_ptr failure;
    try {
        co_await container->notifier(allSongbooksNotifierProvider).deleteSelected();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !container)
        co_return;
    // Whatever the run deleted before it stopped: an opened songbook that is gone closes.
    if (workspace && openedId && self->m_opened && self->m_opened->id() == *openedId) {
        const bool held = loadedSongbook(*container, *openedId).has_value();
        // After a full success the opened songbook closes if it was among the ids, even when the
        // loaded data still hold it. After a failure only its absence from the loaded data counts,
        // since the run may have stopped before reaching it.
        if (!held || (!failure && ids.contains(*openedId)))
            self->setOpened(std::nullopt);
    }
    auto &toasts = container->notifier(appToastProvider);
    if (!failure) {
        toasts.showSuccessToast(Tr::plural(u"songbooks.delete_success"_s, count));
        co_return;
    }
    // The songbooks that were not deleted stay selected, ready for another try.
    const QString fallback = workspace ? Tr::t(u"common.generic_error"_s)
                                       : Tr::plural(u"songbooks.delete_error"_s, count);
    toasts.showErrorToast(buildApiErrorMessage(failure, fallback, appTextLookup()));
}

void SongbookLibraryState::requestCreate()
{
    if (!canCreate())
        return;
    runCreate(QPointer(this), registry(), libraryState().filterOrganizationId);
}

// A scope already set, -1 included, goes straight to the dialog. Without one, an empty list of
// editable organisations leaves only the personal library, so -1 is filled in; if there are any,
// the scope stays open for the user to choose.
QCoro::Task<void> SongbookLibraryState::runCreate(QPointer<SongbookLibraryState> self,
                                                  QPointer<ProviderContainer> container,
                                                  std::optional<qint64> scope)
{
    if (!scope) {
        try {
            const QList<OrganizationResponse> editable =
                co_await container->notifier(editableSongbookOrganizationsProvider).future();
            if (editable.isEmpty())
                scope = -1;
        } catch (...) {
            // The dialog opens undecided.
        }
    }
    if (self)
        Q_EMIT self->createRequested(idToVariant(scope));
}

void SongbookLibraryState::refresh()
{
    if (registry())
        runRefresh(QPointer(this), registry());
}

QCoro::Task<void> SongbookLibraryState::runRefresh(QPointer<SongbookLibraryState> self,
                                                   QPointer<ProviderContainer> container)
{
    try {
        co_await container->notifier(organizationsApiProvider).refresh();
        // The container may have gone during the first await, so it is tested again before the
        // songbooks are reloaded.
        if (container)
            co_await container->notifier(songbooksApiProvider).refresh();
    } catch (...) {
        // The organisation list keeps its last value; the songbooks are not reloaded.
    }
    // Sent after a failure too, so a view that waits for the end of the refresh always gets it
    // while this object lives.
    if (self)
        Q_EMIT self->refreshFinished();
}

void SongbookLibraryState::retry()
{
    // Reloads only the songbooks, unlike refresh, and refreshFinished is not emitted.
    if (registry())
        registry()->notifier(songbooksApiProvider).refresh();
}

// Reacts only if the loss touches something on view: the current scope, a selected songbook or the
// one opened in the workspace. Losses elsewhere leave the selection as it is.
void SongbookLibraryState::handleAccessLoss(const OrganizationAccessLoss &loss)
{
    const AllSongbooksState &state = libraryState();
    // An empty filter equals no organisation id, so the view of all songbooks never counts as a
    // lost scope.
    const bool scopeLost = state.filterOrganizationId == loss.organizationId;
    bool selectionTouched = false;
    for (const qint64 id : state.selectedSongbookIds)
        selectionTouched = selectionTouched || loss.songbookIds.contains(id);
    const bool openedLost =
        m_workspace && m_opened && loss.affectsSongbook(m_opened->organizationId(), m_opened->id());
    if (!scopeLost && !selectionTouched && !openedLost)
        return;
    // What was lost is settled now, against the state at the time of the notice, and only the
    // flags are carried into the deferred step.
    afterFrame([scopeLost, openedLost](SongbookLibraryState &self) {
        if (scopeLost) {
            // Going back to all songbooks this way also stores the scope, clears the selection and
            // closes the opened songbook in the workspace, so the steps below are not needed.
            self.setOrganizationScope(QVariant());
            return;
        }
        self.notifier()->clearSelection();
        if (openedLost)
            self.setOpened(std::nullopt);
    });
}

} // namespace melodeck
