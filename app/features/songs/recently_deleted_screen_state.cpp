/*
 * Feeds the list of deleted songs for one scope and runs the restores started from its rows. The
 * minute timer, the provider subscriptions and the restore steps all lead to rebuild(), which
 * works out every row anew from the provider's list, the two id sets and the stored time. A
 * restore is a coroutine that may outlive the screen: it waits on a RowExitSignal, fired by
 * exitFinished or the destructor, and checks that the screen is alive after a wait before it
 * touches members.
 */
#include "features/songs/recently_deleted_screen_state.h"

#include "models/api/organization_lookup.h"
#include "organizations/screens/organization_variant.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/deleted_song_texts.h"
#include "features/library/song_change_events.h"
#include "features/library/song_recovery_controller.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "registry/provider_container.h"

#include <QCoroSignal>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

bool recentlyDeletedTileIsWide(bool allowWideLayout, qreal width)
{
    return allowWideLayout && width >= recentlyDeletedWideWidth;
}

QVariant RecentlyDeletedRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RecentlyDeletedRow &row = rows().at(index.row());
    switch (role) {
    case SongIdRole:
        return row.key;
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case AlternativeTitleRole:
        return row.alternativeTitle;
    case BylineRole:
        return row.byline;
    case ScopeTextRole:
        return row.scopeText;
    case DeletedLabelRole:
        return row.deletedLabel;
    case RemainingLabelRole:
        return row.remainingLabel;
    case ExpiredRole:
        return row.expired;
    case RecordingsRole:
        return row.recordings;
    case RestoringRole:
        return row.restoring;
    case ExitingRole:
        return row.exiting;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentlyDeletedRowsModel::roleNames() const
{
    // The names QML delegates bind to; ExitingRole goes by "leaving" there, unlike the field it
    // reads.
    return {{SongIdRole, "songId"},
            {TitleRole, "title"},
            {AlternativeTitleRole, "alternativeTitle"},
            {BylineRole, "byline"},
            {ScopeTextRole, "scopeText"},
            {DeletedLabelRole, "deletedLabel"},
            {RemainingLabelRole, "remainingLabel"},
            {ExpiredRole, "expired"},
            {RecordingsRole, "recordings"},
            {RestoringRole, "restoring"},
            {ExitingRole, "leaving"}};
}

namespace {

// Joins up to two parts: the trimmed artist, and the creator for an organisation's song only. A
// personal song without an artist gives an empty byline and no stray separator.
QString byline(const RecentlyDeletedSongResponse &song)
{
    QStringList parts;
    const QString artist = song.artist().value_or(QString()).trimmed();
    if (!artist.isEmpty())
        parts.append(artist);
    if (song.organizationId() && song.creator()) {
        const auto name = song.creator()->displayName();
        if (name && !name->isEmpty())
            parts.append(Tr::t(u"recently_deleted.created_by"_s, {{u"name"_s, *name}}));
    }
    return parts.join(u" · "_s);
}

} // namespace

RecentlyDeletedScreenState::RecentlyDeletedScreenState(QObject *parent) : ScreenState(parent) {}

// Waiting restores go on (and find the screen gone).
RecentlyDeletedScreenState::~RecentlyDeletedScreenState()
{
    // Queued: a restore resumed from here would run inside this destructor.
    const auto pending = m_exitSignals;
    // The restores own these signals, so an entry may already be null. Firing the rest lets a
    // restore go on that would otherwise wait for an animation no view will report.
    for (const QPointer<RowExitSignal> &signal : pending) {
        if (signal)
            QMetaObject::invokeMethod(signal, &RowExitSignal::fire, Qt::QueuedConnection);
    }
}

void RecentlyDeletedScreenState::attached()
{
    ProviderContainer &container = *registry();
    // Set before watchList builds the first rows, because their labels and expiry are measured
    // against it.
    m_now = container.clock().now();
    m_clockTimer = std::make_unique<ClockTimer>(container.clock());
    m_clockTimer->start(
        60s,
        [this] {
            if (!registry())
                return;
            m_now = registry()->clock().now();
            rebuild();
        },
        true);
    // Organisation names appear in the rows and the scope label, so a change in that list rebuilds
    // the rows as well.
    listen(recoverableSongOrganizationsProvider, [this](const auto &, const auto &) { rebuild(); });
    watchList();
}

RecentlyDeletedSongsQuery RecentlyDeletedScreenState::query() const
{
    return RecentlyDeletedSongsQuery::forScopeFilter(m_organizationFilter);
}

void RecentlyDeletedScreenState::watchList()
{
    // m_list holds one subscription, so a new scope replaces the one for the previous list.
    m_list = registry()->listen(recentlyDeletedSongsProvider(query()),
                                [this](const auto &, const auto &) { rebuild(); });
    // Shows the new scope's state at once, without waiting for the listener's next call.
    rebuild();
}

QList<OrganizationResponse> RecentlyDeletedScreenState::recoverable() const
{
    if (!registry())
        return {};
    const auto organizations = registry()->read(recoverableSongOrganizationsProvider);
    // Until the organisations have loaded this is an empty list, and the name lookups fall back to
    // their general texts.
    return organizations.hasValue() ? organizations.value() : QList<OrganizationResponse>();
}

QString RecentlyDeletedScreenState::songScope(std::optional<qint64> organizationId) const
{
    if (!organizationId)
        return Tr::t(u"common.personal"_s);
    const QList<OrganizationResponse> organizations = recoverable();
    if (const auto *organization = findOrganization(organizations, *organizationId))
        return organization->name();
    return Tr::t(u"recently_deleted.organization"_s);
}

void RecentlyDeletedScreenState::rebuild()
{
    if (!registry())
        return;
    // Reads the list for the current scope each time, so a callback from any source gives the same
    // rows.
    const auto list = registry()->read(recentlyDeletedSongsProvider(query()));
    QList<RecentlyDeletedRow> rows;
    rows.reserve(list.items().size());
    for (const RecentlyDeletedSongResponse &song : list.items()) {
        RecentlyDeletedRow row;
        row.key = song.id();
        row.title = song.title();
        row.alternativeTitle = song.alternativeTitle().value_or(QString()).trimmed();
        row.byline = byline(song);
        row.scopeText = songScope(song.organizationId());
        row.deletedLabel = formatDeletedAgo(song.deletedAt(), m_now);
        // The exact moment of expiry already counts as expired. The flag and the label use the
        // same m_now, so they cannot disagree within one rebuild.
        row.expired = song.restoreExpiresAt() <= m_now;
        row.remainingLabel = formatRestoreRemaining(song.restoreExpiresAt(), m_now);
        row.recordings = song.recordingsCount();
        // The progress of a restore lives in the id sets and not in the rows, so a rebuild by the
        // timer or a reload in the middle of a restore keeps it.
        row.restoring = m_restoring.contains(song.id());
        row.exiting = m_exiting.contains(song.id());
        rows.append(std::move(row));
    }
    m_rows->show(std::move(rows));
    Q_EMIT changed();
}

QString RecentlyDeletedScreenState::listMode() const
{
    if (!registry())
        return u"skeleton"_s;
    const auto list = registry()->read(recentlyDeletedSongsProvider(query()));
    // Rows come before loading and errors, so a list that has items stays visible when a reload
    // fails. The other modes apply to a list without items only.
    if (!list.items().isEmpty())
        return u"rows"_s;
    if (list.isInitialLoading())
        return u"skeleton"_s;
    if (list.error())
        return u"error"_s;
    return u"empty"_s;
}

bool RecentlyDeletedScreenState::loadingMore() const
{
    return registry() && registry()->read(recentlyDeletedSongsProvider(query())).isLoadingMore();
}

QString RecentlyDeletedScreenState::scopeLabel() const
{
    if (!m_organizationFilter)
        return Tr::t(u"recently_deleted.all_accessible"_s);
    if (*m_organizationFilter == personalWorkspaceScope)
        return Tr::t(u"common.personal"_s);
    const QList<OrganizationResponse> organizations = recoverable();
    if (const auto *organization = findOrganization(organizations, *m_organizationFilter))
        return organization->name();
    return Tr::t(u"recently_deleted.all_accessible"_s);
}

bool RecentlyDeletedScreenState::scopeEnabled() const
{
    // The scope can be chosen only once the organisations have a value to offer.
    return registry() && registry()->read(recoverableSongOrganizationsProvider).hasValue();
}

QVariant RecentlyDeletedScreenState::organizationFilter() const
{
    return m_organizationFilter ? QVariant(*m_organizationFilter) : QVariant();
}

QVariantList RecentlyDeletedScreenState::scopeOrganizations() const
{
    return organizationRecordsToVariant(recoverable());
}

void RecentlyDeletedScreenState::setScope(const QVariant &organizationId)
{
    if (!registry())
        return;
    // Null or invalid means no filter, the personal scope is kept as its own number, and anything
    // else is an organisation id: null gives no value, -1 gives -1, 12 gives 12.
    m_organizationFilter = organizationId.isNull() || !organizationId.isValid()
                               ? std::nullopt
                               : std::optional<qint64>(organizationId.toLongLong());
    watchList();
}

void RecentlyDeletedScreenState::refresh()
{
    if (registry())
        runRefresh();
}

QCoro::Task<> RecentlyDeletedScreenState::runRefresh()
{
    // Taken before the await, since the screen may be destroyed while the reload runs and its
    // members must not be touched then.
    const auto alive = aliveGuard();
    auto reloading = registry()->notifier(recentlyDeletedSongsProvider(query())).refresh();
    co_await reloading;
    if (alive)
        Q_EMIT refreshFinished();
}

void RecentlyDeletedScreenState::loadMore()
{
    if (!registry())
        return;
    auto &notifier = registry()->notifier(recentlyDeletedSongsProvider(query()));
    // The view may ask again while a page is on its way; these checks keep it to one page at a
    // time and stop at the last one.
    if (notifier.hasMore() && !notifier.isInitialLoading() && !notifier.isLoadingMore())
        notifier.loadNextPage();
}

void RecentlyDeletedScreenState::restore(qint64 songId)
{
    // A second request for a song being restored is dropped. runRestore adds the id before it
    // first suspends, so there is no gap between this check and the mark.
    if (!registry() || m_restoring.contains(songId))
        return;
    runRestore(songId);
}

void RecentlyDeletedScreenState::exitFinished(qint64 songId)
{
    // Queued: the report may come while the view tears the row down, and the restore that
    // goes on from here changes the rows.
    if (RowExitSignal *signal = m_exitSignals.value(songId))
        QMetaObject::invokeMethod(signal, &RowExitSignal::fire, Qt::QueuedConnection);
}

// Clears every trace of the restore before the single rebuild, so a row that is still in the list
// comes back in its normal state.
void RecentlyDeletedScreenState::finishRestore(qint64 songId)
{
    m_exitSignals.remove(songId);
    m_restoring.remove(songId);
    m_exiting.remove(songId);
    rebuild();
}

// Static and holding the signal by shared pointer, so the wait works after the screen has gone.
QCoro::Task<> RecentlyDeletedScreenState::waitForRowExit(std::shared_ptr<RowExitSignal> exit)
{
    // The signal fires once. If it fired before this point, waiting for it now would never end, so
    // the flag is checked first.
    if (!exit->hasFired())
        co_await qCoro(exit.get(), &RowExitSignal::fired);
}

// Runs one restore alongside its row's exit animation. The row starts leaving at once, and the
// controller gets a step to run before it propagates the revived song, which holds that back until
// the row is out. Success and failure both end in finishRestore while the screen lives.
QCoro::Task<> RecentlyDeletedScreenState::runRestore(qint64 songId)
{
    const auto alive = aliveGuard();
    QPointer<ProviderContainer> container = registry();
    // The restore keeps to the list it started in, whatever the scope becomes.
    const RecentlyDeletedSongsQuery listQuery = query();
    // Owned by this restore; deleted later, since it may end from inside the signal.
    const std::shared_ptr<RowExitSignal> exit(new RowExitSignal,
                                              [](RowExitSignal *signal) { signal->deleteLater(); });
    // The map keeps a weak pointer only; the shared pointer in this coroutine and in the lambda
    // keeps the signal alive.
    m_exitSignals.insert(songId, exit.get());
    m_restoring.insert(songId);
    m_exiting.insert(songId);
    // Publishes the exiting flag, which tells the view to animate the row out and later call
    // exitFinished.
    rebuild();

    // Named before the await: temporaries of an awaited call holding shared pointers are
    // not released reliably by the compiler.
    const SongRecoveryController::BeforePropagation prepare =
        [alive, container, listQuery, songId, exit](const SongResponse &) -> QCoro::Task<> {
        if (alive && container)
            container->notifier(recentlyDeletedSongsProvider(listQuery)).stageRemoval(songId);
        // Waited for even when the screen is gone, as its destructor fires the signal. The reload
        // comes after it, so the list is not refetched under a row still moving.
        co_await waitForRowExit(exit);
        if (alive && container)
            co_await container->notifier(recentlyDeletedSongsProvider(listQuery))
                .refreshLoadedPagesSilently();
    };
    const std::shared_ptr<SongRecoveryController> controller =
        container->read(songRecoveryControllerProvider);
    // C++ does not allow co_await inside a catch handler, so the exception is kept and dealt with
    // after the block.
    std::exception_ptr failure;
    try {
        co_await controller->revive(songId, prepare);
    } catch (...) {
        failure = std::current_exception();
    }
    // Without the screen there is no toast to show and there are no sets to clear; the restore
    // itself has already run its course.
    if (!alive || !container)
        co_return;
    if (!failure) {
        container->notifier(appToastProvider)
            .showSuccessToast(Tr::t(u"recently_deleted.restore_success"_s));
        finishRestore(songId);
        co_return;
    }
    // A failure without a code matches neither constant below and takes the general branch.
    const std::optional<QString> code = apiErrorCode(failure);
    if (code == u"SONG_NOT_FOUND"_s || code == u"SONG_RESTORE_EXPIRED"_s) {
        // The song cannot come back: its row keeps leaving, and every list drops it.
        co_await waitForRowExit(exit);
        if (!alive || !container)
            co_return;
        auto &list = container->notifier(recentlyDeletedSongsProvider(listQuery));
        list.stageRemoval(songId);
        co_await list.refreshLoadedPagesSilently();
        // The reload suspended this coroutine, so the screen and the container are checked again
        // before use.
        if (!alive || !container)
            co_return;
        container->notifier(recentlyDeletedSongRemovedProvider).publish(songId);
        container->notifier(appToastProvider)
            .showErrorToast(Tr::t(code == u"SONG_RESTORE_EXPIRED"_s
                                      ? u"recently_deleted.restore_expired_error"_s
                                      : u"recently_deleted.song_unavailable"_s));
    } else {
        // For other failures the song is still deleted: finishRestore clears its exiting flag and
        // the row returns, without waiting for the animation to end.
        container->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"recently_deleted.restore_failed"_s), appTextLookup()));
    }
    finishRestore(songId);
}

} // namespace melodeck
