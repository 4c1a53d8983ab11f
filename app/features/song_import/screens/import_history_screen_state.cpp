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
#include "localization/language_switch.h"
#include "localization/translator.h"
#include "notifications/application/notifications_notifier.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "shell/main_screen/detached.h"

#include <QColor>
#include <QQmlEngine>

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

bool anyRunning(const QList<SongImportResponse> &imports)
{
    return std::any_of(imports.cbegin(), imports.cend(), [](const SongImportResponse &import) {
        return importHistoryFilterMatches(ImportHistoryFilter::active, import.status());
    });
}

} // namespace

ImportHistoryScreenState::ImportHistoryScreenState(QObject *parent) : QObject(parent)
{
    onLanguageSwitch(this, &ImportHistoryScreenState::changed);
}

ImportHistoryScreenState::~ImportHistoryScreenState() = default;

void ImportHistoryScreenState::componentComplete()
{
    if (ProviderContainer *container = containerForEngine(qmlEngine(this)))
        start(*container);
}

void ImportHistoryScreenState::start(ProviderContainer &container)
{
    if (m_started)
        return;
    m_started = true;
    m_container = &container;
    QPointer<ImportHistoryScreenState> self(this);
    m_history = container.listen(songImportHistoryProvider, [self](auto &, auto &) {
        if (self)
            emit self->changed();
    });
    watchDetail();
    // The first page right after the screen appears, if it is still there.
    container.scheduler().post([self] {
        if (self && self->m_container)
            runDetached(self->m_container->notifier(songImportHistoryProvider).fetchPage());
    });
    m_refreshTimer = std::make_unique<ClockTimer>(container.clock());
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
    m_importId = id;
    watchDetail();
    emit inputsChanged();
    emit changed();
}

void ImportHistoryScreenState::watchDetail()
{
    m_detail = {};
    if (!m_container || !detailMode())
        return;
    QPointer<ImportHistoryScreenState> self(this);
    m_detail = m_container->listen(songImportDetailProvider(m_importId), [self](auto &, auto &) {
        if (self)
            emit self->changed();
    });
}

void ImportHistoryScreenState::tick()
{
    if (!m_container)
        return;
    const SongImportHistoryState history = m_container->read(songImportHistoryProvider);
    if (anyRunning(history.items()))
        runDetached(refreshActiveImports());
}

QCoro::Task<> ImportHistoryScreenState::refreshActiveImports()
{
    if (m_isRefreshingActive || !m_container)
        co_return;
    QPointer<ImportHistoryScreenState> self(this);
    m_isRefreshingActive = true;
    auto fetching = m_container->notifier(songImportHistoryProvider).fetchPage();
    co_await fetching;
    if (self)
        m_isRefreshingActive = false;
}

// --- list ---------------------------------------------------------------------------------

QString ImportHistoryScreenState::phase() const
{
    if (!m_container)
        return u"loading"_s;
    const SongImportHistoryState &history = m_container->read(songImportHistoryProvider);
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
    if (!m_container)
        return {};
    const SongImportHistoryState history = m_container->read(songImportHistoryProvider);
    const std::exception_ptr error = history.error();
    return error ? buildApiErrorMessage(error, Tr::t(u"api_errors.generic"_s), appTextLookup())
                 : QString();
}

QVariantList ImportHistoryScreenState::rows() const
{
    QVariantList rows;
    if (!m_container)
        return rows;
    const SongImportHistoryState history = m_container->read(songImportHistoryProvider);
    for (const SongImportResponse &import : history.items())
        rows.append(importTileMap(import));
    return rows;
}

bool ImportHistoryScreenState::isLoadingMore() const
{
    return m_container && m_container->read(songImportHistoryProvider).isLoadingMore();
}

void ImportHistoryScreenState::refresh()
{
    if (m_container)
        runDetached(m_container->notifier(songImportHistoryProvider).fetchPage());
}

void ImportHistoryScreenState::handleScroll(double offset, double maxExtent)
{
    if (!m_container)
        return;
    const SongImportHistoryState &history = m_container->read(songImportHistoryProvider);
    if (shouldLoadNextImportPage(offset, maxExtent, history.hasMore(),
                                 history.isInitialLoading() || history.isLoadingMore()))
        runDetached(m_container->notifier(songImportHistoryProvider).loadNextPage());
}

// --- detail -------------------------------------------------------------------------------

QString ImportHistoryScreenState::detailPhase() const
{
    if (!m_container || !detailMode())
        return u"loading"_s;
    const auto detail = m_container->read(songImportDetailProvider(m_importId));
    if (detail.hasError())
        return u"error"_s;
    return detail.hasValue() ? u"loaded"_s : u"loading"_s;
}

QString ImportHistoryScreenState::detailErrorMessage() const
{
    if (!m_container || !detailMode())
        return {};
    const auto detail = m_container->read(songImportDetailProvider(m_importId));
    return detail.hasError() ? buildApiErrorMessage(detail.error(), Tr::t(u"api_errors.generic"_s),
                                                    appTextLookup())
                             : QString();
}

QVariantMap ImportHistoryScreenState::detailTile() const
{
    if (!m_container || !detailMode())
        return {};
    const auto detail = m_container->read(songImportDetailProvider(m_importId));
    return detail.hasValue() ? importTileMap(detail.value()) : QVariantMap();
}

QString ImportHistoryScreenState::detailSubtitle() const
{
    if (!m_container || !detailMode())
        return {};
    const auto detail = m_container->read(songImportDetailProvider(m_importId));
    return detail.hasValue() ? detail.value().sourceFilename().value_or(QString()).trimmed()
                             : QString();
}

QVariantList ImportHistoryScreenState::detailSections() const
{
    QVariantList sections;
    if (!m_container || !detailMode())
        return sections;
    const auto detail = m_container->read(songImportDetailProvider(m_importId));
    if (!detail.hasValue())
        return sections;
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
    if (!m_container || !detailMode())
        return results;
    const auto detail = m_container->read(songImportDetailProvider(m_importId));
    if (!detail.hasValue())
        return results;
    const auto organization = detail.value().organizationId();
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
    if (m_container && detailMode())
        m_container->invalidate(songImportDetailProvider(m_importId));
}

void ImportHistoryScreenState::refreshDetail(const QJSValue &done)
{
    QPointer<ImportHistoryScreenState> self(this);
    auto waiting = [](QPointer<ImportHistoryScreenState> self, QJSValue done) -> QCoro::Task<> {
        if (self) {
            auto reloading = self->awaitDetail();
            co_await reloading;
        }
        if (done.isCallable())
            done.call();
    };
    runDetached(waiting(self, done));
}

QCoro::Task<> ImportHistoryScreenState::awaitDetail()
{
    if (!m_container || !detailMode())
        co_return;
    const auto &provider = songImportDetailProvider(m_importId);
    m_container->refresh(provider);
    try {
        auto loading = m_container->notifier(provider).future();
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
    QPointer<ProviderContainer> container = m_container;
    if (!container)
        co_return;
    std::exception_ptr failure;
    try {
        container->notifier(songImportHistoryProvider).removeLocally(importId);
        auto deleting = container->read(songImportRepositoryProvider)->deleteImport(importId);
        co_await deleting;
        if (!container)
            co_return;
        auto resolving = resolveDeletedImportAttention(importId);
        co_await resolving;
        if (!container)
            co_return;
        container->invalidate(songImportDetailProvider(importId));
        if (self && self->m_importId == importId)
            emit self->closeDetailRequested();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !container)
        co_return;
    auto fetching = container->notifier(songImportHistoryProvider).fetchPage();
    co_await fetching;
    if (container)
        container->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"song_import.history_delete_failed"_s), appTextLookup()));
}

QCoro::Task<> ImportHistoryScreenState::resolveDeletedImportAttention(qint64 importId)
{
    ProviderContainer &container = *m_container;
    // A batch that never learnt its notification is looked up like an import without one:
    // id 0 is never sent.
    qint64 notificationId = 0;
    const ImportedSongsState imported = container.read(importedSongsProvider);
    if (const ImportReviewBatch *batch = imported.reviewBatches.find(importId))
        notificationId = batch->notificationId();
    if (notificationId < 1) {
        const auto inbox = container.read(notificationsProvider);
        for (const NotificationResponse &item : inbox.notifications())
            if (item.songImportId() == importId) {
                notificationId = item.id();
                break;
            }
    }
    container.notifier(importedSongsProvider).dismissImportIssue(importId);
    if (notificationId < 1)
        co_return;
    try {
        auto marking = container.notifier(notificationsProvider).markReadById(notificationId);
        co_await marking;
    } catch (...) {
    }
}

} // namespace melodeck
