/*
 * Holds the user's set lists as one async state, loads it from the repository and patches it
 * around service calls. Each full load takes a generation from the shared overrides object before
 * its request and, after the wait, may only write the state if no later load has started. A
 * baseline taken at the same point lets the overrides lay newer live marks over an older reply.
 * Local changes go through patchRows or setList, which replace the state as a whole. Since the
 * notifier can be disposed during a wait, methods take an alive guard first and check it before
 * they touch the state again.
 */
#include "features/setlists/application/setlists_notifier.h"

#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/freshest_rows.h"
#include "features/library/library_session.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/setlists/application/current_user.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_live_overrides.h"
#include "features/setlists/data/setlist_repository.h"
#include "features/setlists/data/venue_not_saved_error.h"
#include "features/setlists/ports/setlist_presentation_ports.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr auto kDisposed = "The set lists were disposed while loading";

// Signed in: the service's list, one row per id; signed out: an empty list and no request.
QCoro::Task<QList<SetlistResponse>> accessibleSetlists(NotifierBase::AliveGuard alive, Ref &ref,
                                                       bool watchSession)
{
    // The notifier may be disposed during this wait, so the guard is checked before ref is used
    // again.
    const AuthState session = co_await currentSession(ref.container());
    if (!alive)
        throw StateError(kDisposed);
    // Watching makes a later change of the auth state run build again. The builds ask for it;
    // fetchCaptured passes false, so a refresh adds no dependency.
    if (watchSession)
        ref.watch(authProvider);
    if (!session.isAuthenticated)
        co_return QList<SetlistResponse>();
    // This share keeps the repository alive until the reply is in.
    std::shared_ptr<SetlistRepository> repository = ref.read(setlistRepositoryProvider);
    const QList<SetlistResponse> rows = co_await repository->listSetlists(u"all_accessible"_s);
    if (!alive)
        throw StateError(kDisposed);
    co_return keepFreshestRows(rows);
}

QList<SetlistResponse> withoutSetlist(QList<SetlistResponse> rows, qint64 setlistId)
{
    // Works on its own copy, so deleteSetlist still has the untouched list to put back.
    rows.removeIf([setlistId](const SetlistResponse &row) { return row.id() == setlistId; });
    return rows;
}

} // namespace

SetlistsNotifier::SetlistsNotifier(Ref &ref)
    : AsyncNotifier(ref), m_overrides(ref.read(setlistLiveOverridesProvider))
{
}

QCoro::Task<QList<SetlistResponse>> SetlistsNotifier::fetch(bool watchSession)
{
    co_return co_await accessibleSetlists(aliveGuard(), ref(), watchSession);
}

QCoro::Task<QList<SetlistResponse>> SetlistsNotifier::build()
{
    auto alive = aliveGuard();
    // A local share, so what follows the wait does not go through the member.
    const std::shared_ptr<SetlistLiveOverrides> overrides = m_overrides;
    // Generation and baseline are both taken before the request. The generation tells whether
    // another load started during the wait, the baseline which live marks are newer than this
    // load.
    const int generation = overrides->startFetch();
    const int baseline = overrides->baseline();
    QList<SetlistResponse> rows = co_await fetch(true);
    if (!alive)
        throw StateError(kDisposed);
    // If refreshSilently starts while this build still waits, the build is no longer the latest,
    // and its reply must not replace what the refresh shows or will show.
    if (overrides->isLatestFetch(generation))
        co_return overrides->apply(std::move(rows), baseline);
    // A later fetch owns the state: keep what it shows.
    if (std::optional<QList<SetlistResponse>> held = heldList())
        co_return *held;
    // With nothing held, the overtaken rows are still returned, without overrides laid on them.
    co_return rows;
}

QCoro::Task<SetlistsNotifier::FetchResult> SetlistsNotifier::fetchCaptured(int baseline)
{
    FetchResult result;
    try {
        // When the notifier is disposed during the wait, fetch throws, so m_overrides is not
        // reached.
        QList<SetlistResponse> rows = co_await fetch(false);
        result.rows = m_overrides->apply(std::move(rows), baseline);
    } catch (...) {
        // The disposed error ends up here too. Callers check their guard before they look at the
        // result, so it does not become an error state.
        result.failure = std::current_exception();
    }
    co_return result;
}

QCoro::Task<> SetlistsNotifier::refreshSilently()
{
    auto alive = aliveGuard();
    const std::shared_ptr<SetlistLiveOverrides> overrides = m_overrides;
    // Taking a generation here makes any load still waiting an overtaken one.
    const int generation = overrides->startFetch();
    const FetchResult result = co_await fetchCaptured(overrides->baseline());
    // An overtaken refresh is dropped whole, its failure included: the later load decides what is
    // shown.
    if (!alive || !overrides->isLatestFetch(generation))
        co_return;
    if (result.failure)
        setState(AsyncValue<QList<SetlistResponse>>::error(result.failure, heldList()));
    else
        setList(*result.rows);
}

QCoro::Task<> SetlistsNotifier::refreshSetlist(qint64 setlistId)
{
    auto alive = aliveGuard();
    // Taken before the reload, so a live mark set while it runs counts as newer than the reply.
    const int baseline = m_overrides->baseline();
    ProviderContainer *container = &ref().container();
    // Forgets a shared request already under way, so that a getSetlist made from here on sends its
    // own instead of taking an older reply.
    container->read(setlistRepositoryProvider)->invalidateSetlist(setlistId);
    const SetlistDetailResponse detail = co_await reloadSetlistDetail(*container, setlistId);
    if (!alive)
        co_return;
    // The list is read again after the wait. A row removed in the meantime is not brought back,
    // and no new state is set for it.
    const std::optional<QList<SetlistResponse>> held = heldList();
    if (!held || std::none_of(held->cbegin(), held->cend(),
                              [setlistId](const auto &row) { return row.id() == setlistId; }))
        co_return;
    const SetlistResponse shown = m_overrides->apply(detail, baseline);
    patchRows(setlistId, [&shown](const SetlistResponse &) { return shown; });
}

void SetlistsNotifier::markLiveStatusLocally(qint64 setlistId, bool isActive)
{
    // Recorded as well as patched: a load already in flight has an older baseline, so its rows do
    // not undo the mark when they arrive. The mark is kept even when no list is held yet.
    m_overrides->mark(setlistId, isActive);
    patchRows(setlistId, [isActive](const SetlistResponse &row) {
        return row.copyWith({.hasActiveSession = isActive});
    });
}

QCoro::Task<SetlistResponse> SetlistsNotifier::createSetlist(std::optional<qint64> organizationId,
                                                             SetlistWriteFields fields)
{
    auto alive = aliveGuard();
    std::shared_ptr<SetlistRepository> repository = ref().read(setlistRepositoryProvider);
    // Nothing is shown ahead of the answer, so a failure leaves the state as it was.
    const SetlistResponse created =
        co_await repository->createSetlist(organizationId, std::move(fields));
    if (alive) {
        QList<SetlistResponse> list = heldList().value_or(QList<SetlistResponse>());
        list.append(created);
        setList(std::move(list));
        // The plain list for pickers is a provider of its own that is not patched here, so it has
        // to load again.
        ref().invalidate(allAccessibleSetlistsProvider);
    }
    co_return created;
}

QCoro::Task<> SetlistsNotifier::updateSetlist(qint64 setlistId, SetlistWriteFields fields)
{
    auto alive = aliveGuard();
    const int baseline = m_overrides->baseline();
    ProviderContainer *container = &ref().container();
    std::shared_ptr<SetlistRepository> repository = container->read(setlistRepositoryProvider);
    std::optional<SetlistResponse> updated;
    // Kept for later because C++ allows no co_await inside a catch handler, and the reload has to
    // finish before the failure is raised.
    std::exception_ptr venueNotSaved;
    // Just this one error is held back. Another failure leaves the method at once, before the
    // state or a cache is touched.
    try {
        updated = co_await repository->updateSetlist(setlistId, std::move(fields));
    } catch (const VenueNotSavedError &) {
        // The service kept the other fields: what is cached no longer matches it.
        venueNotSaved = std::current_exception();
    }
    // With the notifier gone there is no state to patch, and only the outcome is passed on.
    if (!alive) {
        if (venueNotSaved)
            std::rethrow_exception(venueNotSaved);
        co_return;
    }
    if (venueNotSaved) {
        repository->invalidateSetlist(setlistId);
        container->invalidate(setlistDetailApiProvider(setlistId));
        container->invalidate(allAccessibleSetlistsProvider);
        // There is no saved copy to hold on to in this case, so the reload shows the service's
        // rows as they come.
        co_await reloadAfterUpdate(std::nullopt);
        std::rethrow_exception(venueNotSaved);
    }
    // The live status may have been marked while the save was running; the reply must not turn it
    // back.
    updated = m_overrides->apply(*updated, baseline);
    container->invalidate(allAccessibleSetlistsProvider);
    // The edited row is shown now, before the reload below, which may take a while or fail.
    if (std::optional<QList<SetlistResponse>> held = heldList()) {
        for (SetlistResponse &row : *held) {
            if (row.id() == setlistId)
                row = *updated;
        }
        setList(std::move(*held));
    } else {
        setList({});
    }
    co_await reloadAfterUpdate(updated);
}

QCoro::Task<> SetlistsNotifier::reloadAfterUpdate(std::optional<SetlistResponse> updated)
{
    auto alive = aliveGuard();
    const std::shared_ptr<SetlistLiveOverrides> overrides = m_overrides;
    // A new generation, so a load that began before the save cannot put the old row back when it
    // ends.
    const int generation = overrides->startFetch();
    FetchResult result = co_await fetchCaptured(overrides->baseline());
    if (!alive || !overrides->isLatestFetch(generation))
        co_return;
    if (result.failure) {
        setState(AsyncValue<QList<SetlistResponse>>::error(result.failure, heldList()));
        co_return;
    }
    // The saved copy stays unless the service already holds a later one.
    QList<SetlistResponse> rows = keepFreshestRows(*result.rows);
    if (updated)
        putFreshestRow(rows, *updated);
    setList(std::move(rows));
}

QCoro::Task<> SetlistsNotifier::deleteSetlist(qint64 setlistId)
{
    auto alive = aliveGuard();
    // The whole list is kept, not just the row, so a refusal can restore the old order too.
    const QList<SetlistResponse> previous = heldList().value_or(QList<SetlistResponse>());
    // Removes the live mark and hands it out; the optional is empty when there was none, and
    // restore gets it in that form.
    const std::optional<SetlistLiveOverrides::Entry> override = m_overrides->take(setlistId);
    setList(withoutSetlist(previous, setlistId));
    // Held apart from ref(), because the invalidations after the wait run even when the notifier
    // is gone by then.
    ProviderContainer *container = &ref().container();
    std::shared_ptr<SetlistRepository> repository = container->read(setlistRepositoryProvider);
    // The restore after a refusal does not depend on the notifier either, so it needs its own
    // share.
    const std::shared_ptr<SetlistLiveOverrides> overrides = m_overrides;
    // Carried out of the handler so that the mark and the row are back before the caller hears of
    // the failure.
    std::exception_ptr failure;
    try {
        co_await repository->deleteSetlist(setlistId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        overrides->restore(setlistId, override);
        if (alive)
            setList(previous);
        std::rethrow_exception(failure);
    }
    // The caches that depend on the set list are dropped only once the service has agreed; a
    // refusal leaves them alone.
    const SetlistMediaPort media = container->read(setlistMediaPortProvider);
    media.invalidateSetlistMedia(*container, setlistId);
    container->invalidate(lyricsPresentationNotifierProvider(setlistId));
    media.invalidateOrganizationMedia(*container);
    container->invalidate(allAccessibleSetlistsProvider);
}

void SetlistsNotifier::removeCachedSetlist(qint64 setlistId)
{
    // The mark goes even when no list is held, so a later load does not find it.
    m_overrides->take(setlistId);
    const std::optional<QList<SetlistResponse>> held = heldList();
    if (!held)
        return;
    setList(withoutSetlist(*held, setlistId));
    ref().invalidate(setlistDetailApiProvider(setlistId));
}

QList<qint64> SetlistsNotifier::cachedSetlistIds(qint64 organizationId) const
{
    QList<qint64> ids;
    // Without a held list this gives no ids, the same answer as for an organisation with no rows.
    for (const SetlistResponse &row : heldList().value_or(QList<SetlistResponse>())) {
        if (row.organizationId() == organizationId)
            ids.append(row.id());
    }
    return ids;
}

void SetlistsNotifier::removeCachedSetlistsByOrganization(qint64 organizationId)
{
    const QList<qint64> ids = cachedSetlistIds(organizationId);
    // Nothing of it is held: the state stays the same object, and no listener hears of it.
    if (ids.isEmpty())
        return;
    // No check is needed before this dereference: ids is only non-empty when a list is held.
    QList<SetlistResponse> rows = *heldList();
    rows.removeIf([organizationId](const SetlistResponse &row) {
        return row.organizationId() == organizationId;
    });
    setList(std::move(rows));
    // The ids had to be gathered before the rows went, since cachedSetlistIds would find none by
    // now.
    for (const qint64 id : ids) {
        m_overrides->take(id);
        ref().invalidate(setlistDetailApiProvider(id));
    }
}

void SetlistsNotifier::markChatReadLocally(qint64 setlistId)
{
    patchRows(setlistId,
              [](const SetlistResponse &row) { return row.copyWith({.unreadChatCount = 0}); });
}

void SetlistsNotifier::markChatUnreadLocally(qint64 setlistId)
{
    // Counts on from what the row shows, so 2 becomes 3. Unlike the live status, this is not
    // recorded in the overrides, so a load can replace it with the service's count.
    patchRows(setlistId, [](const SetlistResponse &row) {
        return row.copyWith({.unreadChatCount = row.unreadChatCount() + 1});
    });
}

QCoro::Task<ParticipantResponse> SetlistsNotifier::addParticipant(qint64 setlistId, qint64 userId)
{
    auto alive = aliveGuard();
    ProviderContainer *container = &ref().container();
    const std::optional<UserResponse> me = currentUser(*container);
    // With no current user known this is false, and the plain add is sent.
    const bool joining = me && me->id() == userId;
    std::shared_ptr<SetlistRepository> repository = container->read(setlistRepositoryProvider);
    std::optional<ParticipantResponse> added;
    if (joining) {
        auto join = repository->joinSetlist(setlistId);
        added = co_await join;
    } else {
        auto add = repository->addParticipant(setlistId, userId);
        added = co_await add;
    }
    if (alive)
        cacheAddedParticipant(setlistId, *added, joining);
    // The revocation is held by the container and not by this notifier, so it is cleared even when
    // the notifier was disposed during the request.
    if (joining)
        container->notifier(setlistChatAccessRevocationProvider).clear(setlistId);
    co_return *added;
}

QCoro::Task<ParticipantResponse> SetlistsNotifier::joinSetlist(qint64 setlistId,
                                                               bool invalidateDetail)
{
    auto alive = aliveGuard();
    ProviderContainer *container = &ref().container();
    std::shared_ptr<SetlistRepository> repository = container->read(setlistRepositoryProvider);
    const ParticipantResponse added = co_await repository->joinSetlist(setlistId);
    // The one who joins is the current user, so the rows are marked as a chat they take part in.
    if (alive)
        cacheAddedParticipant(setlistId, added, true);
    if (invalidateDetail)
        container->invalidate(setlistDetailApiProvider(setlistId));
    container->notifier(setlistChatAccessRevocationProvider).clear(setlistId);
    co_return added;
}

QCoro::Task<> SetlistsNotifier::removeParticipant(qint64 setlistId, qint64 userId,
                                                  bool invalidateDetail)
{
    auto alive = aliveGuard();
    ProviderContainer *container = &ref().container();
    std::shared_ptr<SetlistRepository> repository = container->read(setlistRepositoryProvider);
    co_await repository->removeParticipant(setlistId, userId);
    if (alive) {
        const std::optional<UserResponse> me = currentUser(*container);
        const bool wasMe = me && me->id() == userId;
        patchRows(setlistId, [userId, wasMe](const SetlistResponse &row) {
            QList<ParticipantResponse> participants = row.participants();
            participants.removeIf(
                [userId](const ParticipantResponse &p) { return p.userId() == userId; });
            // Fields left unset here keep the row's value. When somebody else is removed,
            // isChatParticipant is such a field and stays as it was.
            SetlistResponse::Changes changes{.participants = participants};
            if (wasMe)
                changes.isChatParticipant = false;
            return row.copyWith(changes);
        });
    }
    if (invalidateDetail)
        container->invalidate(setlistDetailApiProvider(setlistId));
}

void SetlistsNotifier::cacheAddedParticipant(qint64 setlistId,
                                             const ParticipantResponse &participant,
                                             bool markChatParticipant)
{
    patchRows(setlistId, [&participant, markChatParticipant](const SetlistResponse &row) {
        QList<ParticipantResponse> participants = row.participants();
        // A user already listed is not added twice: a repeated join keeps the entry that is there,
        // while the chat mark is still set.
        if (std::none_of(participants.cbegin(), participants.cend(),
                         [&participant](const ParticipantResponse &p) {
                             return p.userId() == participant.userId();
                         }))
            participants.append(participant);
        SetlistResponse::Changes changes{.participants = participants};
        if (markChatParticipant)
            changes.isChatParticipant = true;
        return row.copyWith(changes);
    });
}

std::optional<QList<SetlistResponse>> SetlistsNotifier::heldList() const
{
    // An empty optional means there is no list at all, which callers treat differently from a list
    // without rows.
    return state().valueOrNull();
}

void SetlistsNotifier::setList(QList<SetlistResponse> list)
{
    setState(AsyncValue<QList<SetlistResponse>>::data(std::move(list)));
}

void SetlistsNotifier::patchRows(
    qint64 setlistId, const std::function<SetlistResponse(const SetlistResponse &)> &change)
{
    std::optional<QList<SetlistResponse>> held = heldList();
    if (!held)
        return;
    // All matching rows are changed in the copy first and the state is set once, so watchers do
    // not see a half-patched list. It is set even when no row matched, which is why refreshSetlist
    // looks for the row beforehand.
    for (SetlistResponse &row : *held) {
        if (row.id() == setlistId)
            row = change(row);
    }
    setList(std::move(*held));
}

QCoro::Task<QList<SetlistResponse>> AllAccessibleSetlistsNotifier::build()
{
    // Watches the session, so signing in or out loads this list again too. It takes no generation,
    // as nothing here patches or refreshes it beside build.
    co_return co_await accessibleSetlists(aliveGuard(), ref(), true);
}

// Invalidating one of these two leaves the other as it is, so methods that create, update or
// delete a set list invalidate the second by hand.
const NotifierProvider<SetlistsNotifier> setlistsApiProvider{u"setlistsApiProvider"_s};
const NotifierProvider<AllAccessibleSetlistsNotifier> allAccessibleSetlistsProvider{
    u"allAccessibleSetlistsProvider"_s, true};

} // namespace melodeck
