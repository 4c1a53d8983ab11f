/*
 * Loads the songbook list for the chosen scope, sends changes to the repository and publishes the
 * resulting list as state. Work that was suspended compares the scope and change counter it
 * started with against the current ones, so an outdated reply does not replace a newer list.
 * Creating and updating touch the list after the repository answers, while a delete removes the
 * entry first and is undone on failure. Successful changes also invalidate the providers derived
 * from the songbooks. The second notifier only forwards to the first.
 */
#include "features/library/songbooks_notifier.h"

#include "core/state_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/library/library_session.h"
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/songbook_lists.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_repository.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSongbooks, "melodeck.library.songbooks", QtInfoMsg)

namespace melodeck {

QCoro::Task<QList<SongbookResponse>> SongbooksNotifier::build()
{
    // Taken before the first suspension, since the notifier may be disposed during any co_await;
    // members are touched again only after checking it.
    auto alive = aliveGuard();
    const PreferencesStore *preferences = ref().read(sharedPreferencesProvider);
    const std::optional<qint64> stored = readWorkspaceScopePreference(
        *preferences, QString::fromLatin1(WorkspaceScopeKeys::songbooks));
    // An unset preference does not compare equal to -1, so it gives a scope without an
    // organisation, which means everything accessible.
    m_scope = stored == -1 ? Scope{true, std::nullopt} : Scope{false, stored};
    const AuthState session = co_await currentSession(ref().container());
    if (!alive)
        throw StateError("The songbooks were disposed while loading");
    // Watched before the early return, so that a later sign-in also rebuilds a list that was left
    // empty here.
    ref().watch(authProvider);
    if (!session.isAuthenticated)
        co_return QList<SongbookResponse>();
    // A filter chosen while this load ran wins: load again until the scope holds still.
    while (true) {
        // If the load starts for organisation 5 and the personal library is chosen meanwhile, the
        // reply for 5 is discarded and the next round fetches the personal list. A local change
        // also causes another round, because the reply may have been read before it.
        const Scope scope = m_scope;
        const quint64 changes = m_localChanges;
        QList<SongbookResponse> list = co_await fetch(scope);
        if (!alive)
            throw StateError("The songbooks were disposed while loading");
        if (scope == m_scope && changes == m_localChanges)
            co_return list;
    }
}

// The scope is passed by value, so a filter chosen during the request cannot alter it. Only the
// list of everything accessible goes through putFreshestSongbook.
QCoro::Task<QList<SongbookResponse>> SongbooksNotifier::fetch(Scope scope)
{
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    if (scope.personalOnly)
        co_return co_await repository->listSongbooks(u"personal"_s);
    if (scope.organizationId)
        co_return co_await repository->listSongbooks(u"organization"_s, scope.organizationId);
    co_return putFreshestSongbook(co_await repository->listSongbooks(u"all_accessible"_s));
}

QCoro::Task<> SongbooksNotifier::reload(bool showLoading)
{
    auto alive = aliveGuard();
    if (showLoading) {
        // A list already loaded stays available while refreshing; plain loading is used only when
        // there is none.
        setState(state().hasValue() ? state().asRefreshing()
                                    : AsyncValue<QList<SongbookResponse>>::loading());
    }
    // These are captured before the first co_await. With two reloads running, the first holds
    // generation 1 while m_reloads is already 2, so its reply is dropped whichever lands first.
    const Scope scope = m_scope;
    const quint64 changes = m_localChanges;
    const quint64 generation = ++m_reloads;
    std::optional<QList<SongbookResponse>> list;
    std::exception_ptr failure;
    try {
        const AuthState session = co_await currentSession(ref().container());
        if (!alive)
            co_return;
        if (session.isAuthenticated)
            list = co_await fetch(scope);
        else
            list = QList<SongbookResponse>();
    } catch (...) {
        // Kept rather than published at once, because the failure of an overtaken reload has to be
        // dropped just like its list.
        failure = std::current_exception();
    }
    // A reply for a scope that was replaced meanwhile would show the wrong songbooks, one
    // read before a change made here would take that change back.
    if (!alive || !(scope == m_scope) || generation != m_reloads || changes != m_localChanges)
        co_return;
    // The error state carries the last known list along, so a failed refresh does not lose it.
    if (failure)
        setState(AsyncValue<QList<SongbookResponse>>::error(failure, state().valueOrNull()));
    else
        setState(AsyncValue<QList<SongbookResponse>>::data(std::move(*list)));
}

QCoro::Task<> SongbooksNotifier::refresh()
{
    co_await reload(true);
}

QCoro::Task<> SongbooksNotifier::refreshSilently()
{
    co_await reload(false);
}

QCoro::Task<> SongbooksNotifier::filterByOrganization(std::optional<qint64> scope)
{
    // Set before reloading, so that replies still under way for the old scope no longer match. The
    // stored preference that build reads is not written here.
    m_scope = scope == -1 ? Scope{true, std::nullopt} : Scope{false, scope};
    co_await reload(true);
}

// Gives an empty list while nothing has been loaded, so callers can edit the result without
// checking the state.
QList<SongbookResponse> SongbooksNotifier::currentList() const
{
    return state().valueOrNull().value_or(QList<SongbookResponse>());
}

// Counting the change makes loads already running treat their replies as outdated. List edits
// should go through here, or such a reply could take them back.
void SongbooksNotifier::setList(QList<SongbookResponse> list)
{
    ++m_localChanges;
    setState(AsyncValue<QList<SongbookResponse>>::data(std::move(list)));
}

void SongbooksNotifier::invalidateDerived()
{
    ref().invalidate(allAccessibleSongbooksProvider);
    ref().invalidate(recentlyVisitedSongbooksProvider);
}

// The paged providers are invalidated as whole families, which reaches each open query whatever
// its search, sort or page size.
void SongbooksNotifier::invalidateAfterDelete(qint64 songbookId)
{
    invalidateDerived();
    ref().invalidate(songbookSongCountApiProvider(songbookId));
    ref().invalidate(songbookMembershipsBySongIdProvider(songbookId));
    ref().container().invalidateFamily(&pagedSongbookSongsProvider);
    ref().container().invalidateFamily(&pagedSongsProvider);
}

QCoro::Task<SongbookResponse>
SongbooksNotifier::createSongbook(QString name, QString coverColor, QString coverIcon,
                                  std::optional<qint64> organizationId)
{
    auto alive = aliveGuard();
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    SongbookResponse created =
        co_await repository->createSongbook(coverColor, coverIcon, name, organizationId);
    // The songbook exists by now, so it is returned even when the notifier was disposed; only the
    // update of the list is skipped.
    if (alive) {
        QList<SongbookResponse> list = currentList();
        list.append(created);
        setList(std::move(list));
        invalidateDerived();
    }
    co_return created;
}

QCoro::Task<> SongbooksNotifier::updateSongbook(qint64 songbookId, QString name, QString coverColor,
                                                QString coverIcon)
{
    auto alive = aliveGuard();
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    const SongbookResponse updated =
        co_await repository->updateSongbook(songbookId, coverColor, coverIcon, name);
    if (!alive)
        co_return;
    // The list is read after the co_await, not before, so changes made during the request are
    // kept.
    setList(replaceSongbook(currentList(), updated));
    invalidateDerived();
}

QCoro::Task<> SongbooksNotifier::uploadCoverImage(qint64 songbookId, QByteArray bytes,
                                                  QString fileName)
{
    auto alive = aliveGuard();
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    const SongbookResponse updated =
        co_await repository->uploadCoverImage(songbookId, std::move(bytes), std::move(fileName));
    if (!alive)
        co_return;
    setList(replaceSongbook(currentList(), updated));
    invalidateDerived();
}

QCoro::Task<> SongbooksNotifier::deleteCover(qint64 songbookId)
{
    auto alive = aliveGuard();
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    const SongbookResponse updated = co_await repository->deleteCover(songbookId);
    if (!alive)
        co_return;
    setList(replaceSongbook(currentList(), updated));
    invalidateDerived();
}

QCoro::Task<> SongbooksNotifier::deleteSongbook(qint64 songbookId)
{
    auto alive = aliveGuard();
    // Holds the whole state, not just the list, so that a refused delete can also bring back a
    // loading or error state.
    const AsyncValue<QList<SongbookResponse>> previous = state();
    QList<SongbookResponse> without = currentList();
    without.removeIf([songbookId](const SongbookResponse &s) { return s.id() == songbookId; });
    setList(std::move(without));
    std::exception_ptr failure;
    try {
        std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
        co_await repository->deleteSongbook(songbookId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (alive) {
            // The rollback counts as a change too: a load started between the removal and the
            // failure must not replace the restored list.
            ++m_localChanges;
            setState(previous);
        }
        // Rethrown even after disposal, so the caller still learns that the delete failed.
        std::rethrow_exception(failure);
    }
    if (!alive)
        co_return;
    // The songbook is already deleted at this point, so a failing cleanup is logged instead of
    // being reported as a failed delete.
    try {
        invalidateAfterDelete(songbookId);
    } catch (const std::exception &error) {
        qCDebug(lcSongbooks) << "Post-delete songbook cleanup failed:" << error.what();
    }
}

// Works on the loaded list alone and sends no request; without a loaded list it returns no ids.
QList<qint64> SongbooksNotifier::removeCachedSongbooksByOrganization(qint64 organizationId)
{
    if (!state().hasValue())
        return {};
    QList<qint64> removed;
    QList<SongbookResponse> kept;
    for (const SongbookResponse &songbook : state().value()) {
        if (songbook.organizationId() == organizationId)
            removed.append(songbook.id());
        else
            kept.append(songbook);
    }
    // An unchanged list is not published again, which would needlessly make running loads discard
    // their replies.
    if (!removed.isEmpty())
        setList(std::move(kept));
    return removed;
}

// Looked up through the provider for each call, so no reference to the other notifier is stored
// here.
SongbooksNotifier &GlobalSongbookNotifier::songbooks()
{
    return ref().notifier(songbooksApiProvider);
}

QCoro::Task<SongbookResponse>
GlobalSongbookNotifier::createSongbook(QString name, QString coverColor, QString coverIcon,
                                       std::optional<qint64> organizationId)
{
    co_return co_await songbooks().createSongbook(std::move(name), std::move(coverColor),
                                                  std::move(coverIcon), organizationId);
}

QCoro::Task<> GlobalSongbookNotifier::updateSongbook(qint64 songbookId, QString name,
                                                     QString coverColor, QString coverIcon)
{
    co_await songbooks().updateSongbook(songbookId, std::move(name), std::move(coverColor),
                                        std::move(coverIcon));
}

QCoro::Task<> GlobalSongbookNotifier::deleteSongbook(qint64 songbookId)
{
    co_await songbooks().deleteSongbook(songbookId);
}

QCoro::Task<> GlobalSongbookNotifier::uploadCoverImage(qint64 songbookId, QByteArray bytes,
                                                       QString fileName)
{
    co_await songbooks().uploadCoverImage(songbookId, std::move(bytes), std::move(fileName));
}

QCoro::Task<> GlobalSongbookNotifier::deleteCover(qint64 songbookId)
{
    co_await songbooks().deleteCover(songbookId);
}

const NotifierProvider<SongbooksNotifier> songbooksApiProvider{u"songbooksApiProvider"_s};
const NotifierProvider<GlobalSongbookNotifier> globalSongbookNotifierProvider{
    u"globalSongbookNotifierProvider"_s};

} // namespace melodeck
