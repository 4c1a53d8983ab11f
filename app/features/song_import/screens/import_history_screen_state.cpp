/*
 * Serves two modes from one object: the paged import list, and the report of a single import when
 * importId is zero or above. The getters read the history or detail provider when called, and a
 * provider change emits changed() so that QML reads them again. attached() sets this going: it
 * subscribes, posts the first fetch and starts the one-second timer; without a registry the
 * getters return "loading" or empty values. Deletion takes the row out first, then sends the
 * request, and reloads the list if something fails.
 */
#include "features/song_import/screens/import_history_screen_state.h"

#include "async/clock_timer.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "features/song_import/data/song_import_repository.h"
#include "features/song_import/presentation/import_history_rules.h"
#include "features/song_import/presentation/import_status_badge.h"
#include "features/song_import/presentation/import_workspace_rules.h"
#include "features/song_import/screens/import_tile_map.h"
#include "localization/translator.h"
#include "notifications/application/notifications_notifier.h"
#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"

#include <QColor>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

QString sectionKindName(ImportDetailSectionView::Kind kind)
{
    switch (kind) {
    case ImportDetailSectionView::Kind::songs:
        return u"songs"_s;
    case ImportDetailSectionView::Kind::failed:
        return u"failed"_s;
    case ImportDetailSectionView::Kind::skipped:
        return u"skipped"_s;
    case ImportDetailSectionView::Kind::activity:
        break;
    }
    return u"activity"_s;
}

// Pending imports count as running too, since the active filter covers both pending and
// processing; a queued import therefore keeps the list refreshing.
bool anyRunning(const QList<SongImportResponse> &imports)
{
    return std::any_of(imports.cbegin(), imports.cend(), [](const SongImportResponse &import) {
        return importHistoryFilterMatches(ImportHistoryFilter::active, import.status());
    });
}

} // namespace

ImportHistoryScreenState::ImportHistoryScreenState(QObject *parent) : ScreenState(parent) {}

ImportHistoryScreenState::~ImportHistoryScreenState() = default;

void ImportHistoryScreenState::attached()
{
    listen(songImportHistoryProvider, [this](auto &, auto &) { emit changed(); });
    // An importId set before there was a registry could not be watched by setImportId(), so the
    // subscription is made here.
    watchDetail();
    QPointer<ImportHistoryScreenState> self(this);
    // The first page right after the screen appears, if it is still there.
    registry()->scheduler().post([self] {
        if (self && self->registry())
            runDetached(self->registry()->notifier(songImportHistoryProvider).fetchPage());
    });
    m_refreshTimer = std::make_unique<ClockTimer>(registry()->clock());
    // The final `true` makes the timer repeat. It runs in both modes, because nothing here looks
    // at detailMode(); a tick without a running import costs only a read of the history state.
    m_refreshTimer->start(
        1s,
        [self] {
            if (self)
                self->tick();
        },
        true);
    emit changed();
}

void ImportHistoryScreenState::setImportId(qint64 id)
{
    if (id == m_importId)
        return;
    // The id must be stored before watchDetail(), which reads m_importId to choose the provider.
    m_importId = id;
    watchDetail();
    emit inputsChanged();
    emit changed();
}

void ImportHistoryScreenState::watchDetail()
{
    // The old subscription goes first, so that switching to list mode, where the method returns
    // early, leaves none behind for the previous import.
    m_detail = {};
    if (!registry() || !detailMode())
        return;
    QPointer<ImportHistoryScreenState> self(this);
    m_detail = registry()->listen(songImportDetailProvider(m_importId), [self](auto &, auto &) {
        if (self)
            emit self->changed();
    });
}

void ImportHistoryScreenState::tick()
{
    if (!registry())
        return;
    const SongImportHistoryState history = registry()->read(songImportHistoryProvider);
    // Only the loaded imports are examined. Once none of them is pending or processing the
    // requests stop, and they resume when a later fetch brings in a running one.
    if (anyRunning(history.items()))
        runDetached(refreshActiveImports());
}

QCoro::Task<> ImportHistoryScreenState::refreshActiveImports()
{
    // Ticks come every second whether or not the last fetch has returned. If a fetch takes 2.5
    // seconds, the ticks that fall within it end here instead of stacking up requests.
    if (m_isRefreshingActive || !registry())
        co_return;
    QPointer<ImportHistoryScreenState> self(this);
    m_isRefreshingActive = true;
    auto fetching = registry()->notifier(songImportHistoryProvider).fetchPage();
    co_await fetching;
    // The object may have been destroyed during the fetch, in which case there is no flag left to
    // clear.
    if (self)
        m_isRefreshingActive = false;
}

// --- list ---------------------------------------------------------------------------------

QString ImportHistoryScreenState::phase() const
{
    if (!registry())
        return u"loading"_s;
    const SongImportHistoryState &history = registry()->read(songImportHistoryProvider);
    // Loading and error take over the screen only while the list is empty. With rows present the
    // phase stays "loaded", so the refresh each second does not flash a spinner and a failed one
    // does not hide the rows.
    if (history.isInitialLoading() && history.items().isEmpty())
        return u"loading"_s;
    if (history.error() && history.items().isEmpty())
        return u"error"_s;
    if (history.items().isEmpty())
        return u"empty"_s;
    return u"loaded"_s;
}

QString ImportHistoryScreenState::errorMessage() const
{
    if (!registry())
        return {};
    const SongImportHistoryState history = registry()->read(songImportHistoryProvider);
    const std::exception_ptr error = history.error();
    // Independent of phase(): the text can be set while older rows are still shown as "loaded".
    return error ? buildApiErrorMessage(error, Tr::t(u"api_errors.generic"_s), appTextLookup())
                 : QString();
}

QVariantList ImportHistoryScreenState::rows() const
{
    QVariantList rows;
    if (!registry())
        return rows;
    const SongImportHistoryState history = registry()->read(songImportHistoryProvider);
    for (const SongImportResponse &import : history.items())
        rows.append(importTileMap(import));
    return rows;
}

bool ImportHistoryScreenState::isLoadingMore() const
{
    return registry() && registry()->read(songImportHistoryProvider).isLoadingMore();
}

void ImportHistoryScreenState::refresh()
{
    if (registry())
        runDetached(registry()->notifier(songImportHistoryProvider).fetchPage());
}

void ImportHistoryScreenState::handleScroll(double offset, double maxExtent)
{
    if (!registry())
        return;
    const SongImportHistoryState &history = registry()->read(songImportHistoryProvider);
    // Either kind of loading blocks the next page, so a scroll during the first fetch does not
    // start paging alongside it.
    if (shouldLoadNextImportPage(offset, maxExtent, history.hasMore(),
                                 history.isInitialLoading() || history.isLoadingMore()))
        runDetached(registry()->notifier(songImportHistoryProvider).loadNextPage());
}

// --- detail -------------------------------------------------------------------------------

QString ImportHistoryScreenState::detailPhase() const
{
    if (!registry() || !detailMode())
        return u"loading"_s;
    const auto detail = registry()->read(songImportDetailProvider(m_importId));
    // Errors are tested before values, so a provider state that has both is reported as "error".
    if (detail.hasError())
        return u"error"_s;
    return detail.hasValue() ? u"loaded"_s : u"loading"_s;
}

QString ImportHistoryScreenState::detailErrorMessage() const
{
    if (!registry() || !detailMode())
        return {};
    const auto detail = registry()->read(songImportDetailProvider(m_importId));
    return detail.hasError() ? buildApiErrorMessage(detail.error(), Tr::t(u"api_errors.generic"_s),
                                                    appTextLookup())
                             : QString();
}

QVariantMap ImportHistoryScreenState::detailTile() const
{
    if (!registry() || !detailMode())
        return {};
    const auto detail = registry()->read(songImportDetailProvider(m_importId));
    return detail.hasValue() ? importTileMap(detail.value()) : QVariantMap();
}

QString ImportHistoryScreenState::detailSubtitle() const
{
    if (!registry() || !detailMode())
        return {};
    const auto detail = registry()->read(songImportDetailProvider(m_importId));
    // An import without a file name gives the same empty string as one that is not loaded.
    return detail.hasValue() ? detail.value().sourceFilename().value_or(QString()).trimmed()
                             : QString();
}

QVariantList ImportHistoryScreenState::detailSections() const
{
    QVariantList sections;
    if (!registry() || !detailMode())
        return sections;
    const auto detail = registry()->read(songImportDetailProvider(m_importId));
    if (!detail.hasValue())
        return sections;
    // Flattens the report into plain maps that QML can read, keeping the order of sections and
    // rows. Colours become QColor, and the kind becomes the name from sectionKindName().
    for (const ImportDetailSectionView &section : importDetailReport(detail.value())) {
        QVariantList rows;
        for (const ImportDetailRowView &row : section.rows)
            rows.append(QVariantMap{
                {u"icon"_s, row.icon}, {u"title"_s, row.title}, {u"subtitle"_s, row.subtitle}});
        sections.append(QVariantMap{{u"kind"_s, sectionKindName(section.kind)},
                                    {u"title"_s, section.title},
                                    {u"icon"_s, section.icon},
                                    {u"color"_s, QColor::fromRgba(section.color)},
                                    {u"framed"_s, section.framed},
                                    {u"coloredRows"_s, section.coloredRows},
                                    {u"rows"_s, rows}});
    }
    return sections;
}

QVariantList ImportHistoryScreenState::detailResults() const
{
    QVariantList results;
    if (!registry() || !detailMode())
        return results;
    const auto detail = registry()->read(songImportDetailProvider(m_importId));
    if (!detail.hasValue())
        return results;
    const auto organization = detail.value().organizationId();
    // The position makes each id unique even when a song occurs twice: song 42 in first and third
    // place gives "42-0" and "42-2". An import without an organization puts an invalid QVariant in
    // organizationId, which QML sees as undefined.
    int index = 0;
    for (const SongImportResultItem &result : detail.value().results())
        results.append(QVariantMap{
            {u"id"_s, u"%1-%2"_s.arg(result.songId()).arg(index++)},
            {u"songId"_s, result.songId()},
            {u"result"_s, QVariant::fromValue(result)},
            {u"badgeType"_s,
             songImportBadgeTypeName(result.needsReview() ? SongImportBadgeType::review
                                                          : SongImportBadgeType::newImport)},
            {u"organizationId"_s, organization ? QVariant(*organization) : QVariant()}});
    return results;
}

void ImportHistoryScreenState::retryDetail()
{
    if (registry() && detailMode())
        registry()->invalidate(songImportDetailProvider(m_importId));
}

void ImportHistoryScreenState::refreshDetail(const QJSValue &done)
{
    QPointer<ImportHistoryScreenState> self(this);
    // The lambda captures nothing and takes its values as parameters on purpose. Parameters are
    // copied into the coroutine frame, whereas captures would live in this local closure, which is
    // gone once refreshDetail() returns, possibly before the coroutine resumes.
    auto waiting = [](QPointer<ImportHistoryScreenState> self, QJSValue done) -> QCoro::Task<> {
        if (self) {
            auto reloading = self->awaitDetail();
            co_await reloading;
        }
        // Called even when there was nothing to reload, as in list mode, so a caller waiting to
        // end its refresh indicator is not left hanging.
        if (done.isCallable())
            done.call();
    };
    runDetached(waiting(self, done));
}

QCoro::Task<> ImportHistoryScreenState::awaitDetail()
{
    if (!registry() || !detailMode())
        co_return;
    // The provider is chosen once, so the refresh and the wait below concern the same import even
    // if importId changes meanwhile.
    const auto &provider = songImportDetailProvider(m_importId);
    registry()->refresh(provider);
    try {
        // Waits for the reload to settle, whichever way it ends. A failure is swallowed because
        // this wait only serves the timing of `done`; the error itself is read from the provider
        // by detailPhase() and detailErrorMessage().
        auto loading = registry()->notifier(provider).future();
        co_await loading;
    } catch (...) {
    }
}

// --- delete -------------------------------------------------------------------------------

void ImportHistoryScreenState::deleteConfirmed(qint64 importId)
{
    runDetached(deleteImport(importId));
}

QCoro::Task<> ImportHistoryScreenState::deleteImport(qint64 importId)
{
    QPointer<ImportHistoryScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // C++ does not allow co_await inside a catch handler, so the exception is kept here and the
    // recovery, which has to await a fetch, runs after the try block.
    std::exception_ptr failure;
    try {
        // The row disappears before the server has answered. That is why the failure path has to
        // fetch the list again.
        container->notifier(songImportHistoryProvider).removeLocally(importId);
        auto deleting = container->read(songImportRepositoryProvider)->deleteImport(importId);
        co_await deleting;
        if (!container)
            co_return;
        // Notices about the import are cleared only after the server has accepted the deletion; a
        // refused deletion jumps to the catch block and leaves them in place.
        auto resolving = resolveDeletedImportAttention(importId);
        co_await resolving;
        if (!container)
            co_return;
        container->invalidate(songImportDetailProvider(importId));
        // Another import may have been opened during the awaits, so the detail is asked to close
        // only if it still shows the deleted one.
        if (self && self->m_importId == importId)
            emit self->closeDetailRequested();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !container)
        co_return;
    // Reloads the first page before the toast appears, so the list is back in line with the
    // server, including the row taken out up front, when the user reads the message.
    auto fetching = container->notifier(songImportHistoryProvider).fetchPage();
    co_await fetching;
    if (container)
        container->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"song_import.history_delete_failed"_s), appTextLookup()));
}

// Clears what still draws attention to a deleted import: its issue among the imported songs and
// its notification. The notification id comes from the review batch if that knows it, otherwise
// from the inbox.
QCoro::Task<> ImportHistoryScreenState::resolveDeletedImportAttention(qint64 importId)
{
    ProviderContainer &container = *registry();
    // A batch that never learnt its notification is looked up like an import without one:
    // id 0 is never sent.
    qint64 notificationId = 0;
    const ImportedSongsState imported = container.read(importedSongsProvider);
    if (const ImportReviewBatch *batch = imported.reviewBatches.find(importId))
        notificationId = batch->notificationId();
    // Ids start at 1 here, so 0 stands for unknown, whether there was no batch or the batch had no
    // id. The inbox search covers the notifications held in the provider's state and takes the
    // first that names this import.
    if (notificationId < 1) {
        const auto inbox = container.read(notificationsProvider);
        for (const NotificationResponse &item : inbox.notifications())
            if (item.songImportId() == importId) {
                notificationId = item.id();
                break;
            }
    }
    // Placed before the early return so that the issue is dismissed even when no notification was
    // found.
    container.notifier(importedSongsProvider).dismissImportIssue(importId);
    if (notificationId < 1)
        co_return;
    // A failure to mark the notification as read stops here. If it reached deleteImport(), its
    // catch block would report a failed deletion although the import is already gone from the
    // server.
    try {
        auto marking = container.notifier(notificationsProvider).markReadById(notificationId);
        co_await marking;
    } catch (...) {
    }
}

} // namespace melodeck
