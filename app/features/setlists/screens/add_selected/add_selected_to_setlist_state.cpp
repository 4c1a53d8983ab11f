/*
 * Backs a dialog that adds songs to several set lists at once. It works out the one owner the
 * songs share, offers that owner's upcoming set lists that may be edited, and fills the chosen
 * ones. View, target and candidates are computed from the providers on each call, and `changed`
 * tells QML to read them again. Saving first loads the chosen sets' details; if a song is already
 * in one, it stops to ask, and the answer resumes with the ids and details kept meanwhile. The
 * coroutines hold weak pointers, because dialog or container may go while they wait.
 */
#include "features/setlists/screens/add_selected/add_selected_to_setlist_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/collection_targets.h"
#include "features/library/song_providers.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

AddSelectedToSetlistState::AddSelectedToSetlistState(QObject *parent) : ScreenState(parent) {}

AddSelectedToSetlistState::~AddSelectedToSetlistState() = default;

void AddSelectedToSetlistState::attached()
{
    watch();
    Q_EMIT changed();
}

// Listens to the providers the getters read; a getter that reads another one needs it added here,
// or QML misses its changes.
void AddSelectedToSetlistState::watch()
{
    const auto onChange = [this](const auto &, const auto &) { Q_EMIT changed(); };
    listen(allAccessibleSetlistsProvider, onChange);
    listen(editableSetlistOrganizationsProvider, onChange);
    // With the owner given, no getter reads the songs, so they need no listeners.
    if (m_hasKnownOrganization)
        return;
    for (qint64 songId : songIds())
        listen(songApiProvider(songId), onChange);
}

// Drops values that are not ids and keeps the order and any repeats of the rest.
QList<qint64> AddSelectedToSetlistState::songIds() const
{
    QList<qint64> ids;
    for (const QVariant &value : m_songIdsArgument) {
        if (const auto id = idFromVariant(value))
            ids.append(*id);
    }
    return ids;
}

// The owner shared by all songs. `fixed` says whether there is one, apart from the id, since a
// fixed owner may be no organisation at all. Songs of organisations 7 and 7 give {true, 7}; 7 and
// none give an unfixed target.
AddSelectedToSetlistState::Target AddSelectedToSetlistState::target() const
{
    if (m_hasKnownOrganization)
        return {true, recordIdFromVariant(m_organizationArgument)};
    if (!registry())
        return {};
    // The outer optional means no song was seen yet, the inner one a song without an organisation.
    std::optional<std::optional<qint64>> shared;
    for (qint64 songId : songIds()) {
        const auto song = registry()->read(songApiProvider(songId));
        if (!song.hasValue() || song.hasError())
            return {};
        const std::optional<qint64> organizationId = song.value().organizationId();
        if (shared && *shared != organizationId)
            return {};
        shared = organizationId;
    }
    // Without songs nothing was shared, so the target stays unfixed.
    return shared ? Target{true, *shared} : Target{};
}

// Loading wins over error: while one source is still pending, another's failure is not shown yet.
QString AddSelectedToSetlistState::view() const
{
    if (!registry())
        return u"loading"_s;
    const auto setlists = registry()->read(allAccessibleSetlistsProvider);
    const auto organizations = registry()->read(editableSetlistOrganizationsProvider);
    bool songsLoading = false;
    bool songsFailed = false;
    if (!m_hasKnownOrganization) {
        for (qint64 songId : songIds()) {
            const auto song = registry()->read(songApiProvider(songId));
            songsLoading = songsLoading || (!song.hasValue() && !song.hasError());
            songsFailed = songsFailed || song.hasError();
        }
    }
    // A provider that holds a value or an error does not count as loading, so a list already shown
    // stays during a reload that keeps its value.
    const auto loading = [](const auto &value) { return !value.hasValue() && !value.hasError(); };
    if (loading(setlists) || loading(organizations) || songsLoading)
        return u"loading"_s;
    if (setlists.hasError() || organizations.hasError() || songsFailed)
        return u"error"_s;
    return u"list"_s;
}

std::vector<SetlistResponse> AddSelectedToSetlistState::candidateSetlists() const
{
    std::vector<SetlistResponse> chosen;
    // Only the `list` view guarantees that both providers hold values, which the `value()` calls
    // below need.
    if (view() != u"list"_s)
        return chosen;
    const Target songsTarget = target();
    if (!songsTarget.fixed)
        return chosen;
    const QList<SetlistResponse> setlists = registry()->read(allAccessibleSetlistsProvider).value();
    const QList<OrganizationResponse> editable =
        registry()->read(editableSetlistOrganizationsProvider).value();
    // The local date, so that a set counts as today's by the user's calendar and not by UTC.
    const QDate today = registry()->clock().now().toLocalTime().date();
    for (const SetlistResponse &setlist : setlists) {
        const auto organizationId = setlist.organizationId();
        // Two absent ids compare equal, so songs without an organisation match set lists without
        // one.
        if (organizationId != songsTarget.organizationId)
            continue;
        // A set list without an organisation skips the editing test, which looks only at
        // organisations.
        if (organizationId &&
            std::none_of(editable.cbegin(), editable.cend(),
                         [&](const OrganizationResponse &o) { return o.id() == *organizationId; }))
            continue;
        if (!isUpcomingOrTodaySetlist(setlist, today))
            continue;
        chosen.push_back(setlist);
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const SetlistResponse &a, const SetlistResponse &b) {
                         // The dereference relies on the date filter above letting through only
                         // sets that have a date. Sets with equal dates keep the provider's order.
                         return *a.performanceDate() < *b.performanceDate();
                     });
    return chosen;
}

QVariantList AddSelectedToSetlistState::candidates() const
{
    QVariantList list;
    if (!registry())
        return list;
    // May run before the organisations have loaded; the candidates are then empty too.
    const auto organizations = registry()->read(editableSetlistOrganizationsProvider).valueOrNull();
    for (const SetlistResponse &setlist : candidateSetlists()) {
        QString organizationName;
        if (setlist.organizationId() && organizations) {
            for (const OrganizationResponse &organization : *organizations) {
                if (organization.id() == *setlist.organizationId())
                    organizationName = organization.name();
            }
        }
        list.append(QVariantMap{{u"id"_s, setlist.id()},
                                {u"setlist"_s, QVariant::fromValue(setlist)},
                                {u"organizationName"_s, organizationName},
                                {u"selected"_s, m_selected.contains(setlist.id())}});
    }
    return list;
}

// An unfixed target means the songs differ in owner or their owners are not known, so no set list
// could fit.
QString AddSelectedToSetlistState::emptyText() const
{
    return Tr::t(target().fixed ? u"sets.no_upcoming_setlists_available"_s
                                : u"sets.no_compatible_setlists_available"_s);
}

bool AddSelectedToSetlistState::canConfirm() const
{
    return !m_selected.isEmpty() && target().fixed && view() == u"list"_s;
}

QVariantList AddSelectedToSetlistState::selectedIds() const
{
    QVariantList list;
    for (qint64 id : m_selected)
        list.append(id);
    return list;
}

// Sets are kept in the order they were picked, which is also the order in which saving loads and
// fills them.
void AddSelectedToSetlistState::toggle(qint64 setlistId)
{
    if (m_isSaving)
        return;
    if (!m_selected.removeOne(setlistId))
        m_selected.append(setlistId);
    Q_EMIT changed();
}

void AddSelectedToSetlistState::save()
{
    if (m_selected.isEmpty() || m_isSaving || !registry())
        return;
    // Set before the coroutine starts, so a second save or a toggle is refused while this one
    // runs.
    m_isSaving = true;
    Q_EMIT changed();
    runCheck(QPointer(this), registry(), m_selected, songIds());
}

// Loads the chosen sets and looks for songs they already hold, writing nothing, so a failure here
// leaves the sets as they were. The lists are taken by value because the coroutine can outlive the
// dialog they came from.
QCoro::Task<void> AddSelectedToSetlistState::runCheck(QPointer<AddSelectedToSetlistState> self,
                                                      QPointer<ProviderContainer> container,
                                                      QList<qint64> setIds, QList<qint64> songIds)
{
    QList<SetlistDetailResponse> details;
    bool holdsRepeat = false;
    try {
        const auto repository = container->read(setlistRepositoryProvider);
        for (qint64 setId : setIds) {
            auto loading = repository->getSetlist(setId);
            SetlistDetailResponse detail = co_await loading;
            // The container may have been destroyed during the wait; nothing after this can work
            // without it.
            if (!container)
                co_return;
            // For songs 5 and 8, a single set holding 8 is enough to ask, and the question covers
            // all chosen sets. The loop goes on regardless, as the adds need the details of each
            // set.
            for (const SetlistSongResponse &entry : detail.songs())
                holdsRepeat = holdsRepeat || songIds.contains(entry.songId());
            details.append(std::move(detail));
        }
    } catch (...) {
        reportFailure(self, container, std::current_exception());
        co_return;
    }
    // A dialog closed meanwhile asks nothing: the adds go on.
    if (holdsRepeat && self) {
        self->m_isSaving = false;
        // Stored before `duplicatesFound`, so that a handler answering at once finds them.
        self->m_pendingSetIds = setIds;
        self->m_pendingDetails = details;
        Q_EMIT self->changed();
        Q_EMIT self->duplicatesFound();
        co_return;
    }
    auto adding = runAdd(self, container, setIds, songIds, details);
    co_await adding;
}

void AddSelectedToSetlistState::answerDuplicates(bool confirmed)
{
    // Taking the pending lists out also clears them, so a second answer finds no sets and does
    // nothing. A refusal keeps the selection for another try.
    const QList<qint64> setIds = std::exchange(m_pendingSetIds, {});
    const QList<SetlistDetailResponse> details = std::exchange(m_pendingDetails, {});
    if (!confirmed || setIds.isEmpty() || !registry())
        return;
    m_isSaving = true;
    Q_EMIT changed();
    runAdd(QPointer(this), registry(), setIds, songIds(), details);
}

// Fills the sets one after another; `details` must match `setIds` index by index. If the second of
// three fails, the first keeps its songs and the third is not tried.
QCoro::Task<void> AddSelectedToSetlistState::runAdd(QPointer<AddSelectedToSetlistState> self,
                                                    QPointer<ProviderContainer> container,
                                                    QList<qint64> setIds, QList<qint64> songIds,
                                                    QList<SetlistDetailResponse> details)
{
    try {
        const auto repository = container->read(setlistRepositoryProvider);
        for (qsizetype i = 0; i < setIds.size(); ++i) {
            auto adding = repository->addSongsToSetlistPreservingDuplicates(setIds.at(i), songIds,
                                                                            details.at(i).songs());
            co_await adding;
            if (!container)
                co_return;
            // The cached detail lacks the new songs, so it is dropped as soon as its set is
            // filled.
            container->invalidate(setlistDetailApiProvider(setIds.at(i)));
        }
    } catch (...) {
        reportFailure(self, container, std::current_exception());
        co_return;
    }
    // The lists' song counts follow (the kept collection only when it is held).
    if (container)
        container->refresh(allAccessibleSetlistsProvider);
    if (container && container->exists(setlistsApiProvider)) {
        // Not awaited: the dialog reports success without waiting for this refresh.
        auto refreshing = container->notifier(setlistsApiProvider).refreshSilently();
        static_cast<void>(refreshing);
    }
    // The sets are filled and the lists refreshed even if the dialog has closed; only its own
    // state and signals are skipped.
    if (!self)
        co_return;
    self->m_isSaving = false;
    Q_EMIT self->changed();
    Q_EMIT self->added();
}

// Ends the saving state and shows the error as a toast, leaving the selection in place to try
// again. Once the dialog is closed, a failure shows nothing.
void AddSelectedToSetlistState::reportFailure(QPointer<AddSelectedToSetlistState> self,
                                              QPointer<ProviderContainer> container,
                                              std::exception_ptr error)
{
    if (!self || !container)
        return;
    self->m_isSaving = false;
    Q_EMIT self->changed();
    container->notifier(appToastProvider)
        .showErrorToast(
            buildApiErrorMessage(error, Tr::t(u"api_errors.generic"_s), appTextLookup()));
}

} // namespace melodeck
