/*
 * Connects the song import feature to the ports through which the rest of the app uses it.
 * songImportProviderOverrides builds the provider overrides: ImportPort carries screen addresses
 * and callbacks, others are values derived from the import holders, and the last two supply the
 * adapter classes below. The adapters and callbacks keep no import state of their own; they pass
 * calls on to the review, running-import and history holders of a container.
 * registerSongImportQmlHolders separately makes those three holders known to QML by name.
 */
#include "features/song_import/application/song_import_overrides.h"

#include "features/library/song_change_consumers.h"
#include "features/library/song_open_workflows.h"
#include "features/song_import/application/import_dialogs.h"
#include "features/song_import/application/import_review_workflows.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_actions.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "features/song_import/application/song_import_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/ports/home_attention_ports.h"
#include "organizations/ports/session_cleanup_ports.h"
#include "registry/qml_holder.h"
#include "shell/main_screen/detached.h"
#include "shell/ports/import_port.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// What song deletions ask of the import review and the running import.
class ImportReviewSongChanges final : public ImportSongChangeConsumer
{
public:
    // The review holder does the removal and returns the affected batches; only their import and
    // notification ids are passed on, so the caller needs no knowledge of the batch type.
    QList<FinishedImportReview> reconcileDeletedImportSongs(ProviderContainer &container,
                                                            const QSet<qint64> &songIds) override
    {
        QList<FinishedImportReview> finished;
        for (const ImportReviewBatch &batch :
             container.notifier(importedSongsProvider).reconcileDeletedSongs(songIds))
            finished.append({batch.importId(), batch.notificationId()});
        return finished;
    }
    // An import that has ended still counts, because the state keeps its id for a retry until, for
    // instance, a reset or a new submission clears it.
    std::optional<qint64> activeImportId(ProviderContainer &container) override
    {
        return container.read(songImportProvider).currentImportId();
    }
    // This only stops the following. A request already sent is left to finish, and its reply is
    // dropped.
    void resetSongImport(ProviderContainer &container) override
    {
        container.notifier(songImportProvider).reset();
    }
    void acknowledgeImportNotification(ProviderContainer &container, qint64 importId) override
    {
        // The namespace is spelled out because this method has the same name as the free function
        // and would hide it. The work is detached since the interface returns nothing to wait for.
        runDetached(
            melodeck::acknowledgeImportNotification(ImportWorkflowCaller::of(container), importId));
    }
};

// What the loss of an organisation purges of the import review.
class ImportReviewCleanup final : public SongImportCleanupPort
{
public:
    explicit ImportReviewCleanup(ProviderContainer &container) : m_container(&container) {}
    void removeOrganizationAccess(qint64 organizationId, const QList<qint64> &songIds) override
    {
        // The container may be destroyed while someone still holds this port through its shared
        // pointer; the QPointer is then null and there is nothing left to purge.
        if (m_container)
            m_container->notifier(importedSongsProvider)
                .removeOrganizationAccess(organizationId, songIds);
    }

private:
    QPointer<ProviderContainer> m_container;
};

// Answers whether an import's notice is settled and under which name to show it. A review batch is
// asked first; the service's detail serves only when there is none.
ImportAttention importAttentionOf(ProviderContainer &container, qint64 importId)
{
    // The state is kept in a local for the whole call because batch points into it.
    const ImportedSongsState imported = container.read(importedSongsProvider);
    // With a batch, settled means that no song is pending: two pending songs give false, and an
    // emptied batch gives true, in both cases with the batch's name.
    if (const ImportReviewBatch *batch = imported.reviewBatches.find(importId))
        return {batch->pendingSongIds().isEmpty(), batch->importName()};
    // Without a batch: settled once the loaded detail has nothing to review.
    const auto detail = container.read(songImportDetailProvider(importId));
    // Without a detail value nothing is known yet, so the default answer is returned instead of a
    // claim that the import is settled.
    if (!detail.hasValue())
        return {};
    const QList<SongImportResultItem> results = detail.value().results();
    // An empty result list counts as settled, since none_of is true for an empty range. One result
    // that needs review is enough for false. No name is given on this path.
    return {std::none_of(results.cbegin(), results.cend(),
                         [](const SongImportResultItem &result) { return result.needsReview(); }),
            {}};
}

// Dismisses the issue held locally first, then deals with the notification in the background, so
// the card need not wait for the service.
void settleImportAttention(ProviderContainer &container, qint64 importId, qint64 notificationId)
{
    container.notifier(importedSongsProvider).dismissImportIssue(importId);
    // A positive id names the notification directly. Zero or less means the caller has none, and
    // the import id is used instead.
    if (notificationId > 0)
        runDetached(container.notifier(notificationsProvider).markReadById(notificationId));
    else
        runDetached(acknowledgeImportNotification(ImportWorkflowCaller::of(container), importId));
}

// The two optionals mean different things: the outer one is empty when the picker was dismissed,
// the inner one when the personal library was chosen. Organisation 7 comes back as a filled outer
// and inner value, the personal library as a filled outer value around an empty inner one. Callers
// have to test the outer one first.
QCoro::Task<std::optional<std::optional<qint64>>>
pickImportTarget(ProviderContainer &container, QList<OrganizationResponse> organizations)
{
    auto picking = showSongImportTargetPicker(container, std::move(organizations));
    const std::optional<SongImportTargetSelection> selection = co_await picking;
    if (!selection)
        co_return std::nullopt;
    co_return selection->target.organizationId;
}

// The port speaks of a bare organisation id, so the id is wrapped in a target here, empty for the
// personal library. The view is shared with the flow, which asks it after each wait whether its
// screen is still shown.
QCoro::Task<> runImportAction(ProviderContainer &container, SongImportAction action,
                              std::optional<qint64> organizationId)
{
    auto view = std::make_shared<NavigatorImportActionView>(container);
    auto running =
        runSongImportAction(container, action, SongImportTarget{organizationId}, std::move(view));
    co_await running;
}

// Turns the container that port callers have into the caller object the review workflow expects,
// and passes the rest on unchanged.
QCoro::Task<> markReviewedFromSongs(ProviderContainer &container, qint64 songId,
                                    std::optional<qint64> importId, bool reportPending)
{
    auto marking = markImportSongReviewed(ImportWorkflowCaller::of(container), songId, importId,
                                          reportPending);
    co_await marking;
}

} // namespace

std::vector<Override> songImportProviderOverrides()
{
    ImportPort port;
    port.available = true;
    // The screens are given as addresses, so users of the port need no include from this feature.
    // A moved or renamed QML file is not noticed at compile time, only when its address is loaded.
    port.workspace = QUrl(u"qrc:/Melodeck/SongImport/ImportWorkspaceScreen.qml"_s);
    port.historyScreen = QUrl(u"qrc:/Melodeck/SongImport/ImportHistoryScreen.qml"_s);
    port.resultsScreen = QUrl(u"qrc:/Melodeck/SongImport/ImportResultsScreen.qml"_s);
    port.songsImportActivityCard = QUrl(u"qrc:/Melodeck/SongImport/SongsImportActivityCard.qml"_s);
    port.importReviewContextBanner =
        QUrl(u"qrc:/Melodeck/SongImport/ImportReviewContextBanner.qml"_s);
    port.markImportSongReviewed = markReviewedFromSongs;
    // The callback returns nothing, so the reload is detached. fetchPage puts its failures into
    // the history state, and none is lost by not waiting.
    port.refreshHistory = [](ProviderContainer &container) {
        runDetached(container.notifier(songImportHistoryProvider).fetchPage());
    };
    port.importAttention = importAttentionOf;
    port.settleImportAttention = settleImportAttention;
    port.closeImportReview = [](ProviderContainer &container) {
        container.notifier(importedSongsProvider).closeImportReview();
    };
    port.showImportTargetPicker = pickImportTarget;
    port.runSongImportAction = runImportAction;

    std::vector<Override> overrides;
    overrides.push_back(importPortProvider.overrideWithValue(port));
    // These derived values watch their source instead of reading it once, so they are built again
    // whenever the import state changes.
    overrides.push_back(importedSongsRequestProvider.overrideWith([](Ref &ref) {
        const ImportedSongsState songs = ref.watch(importedSongsProvider);
        return ImportedSongsRequest{songs.songsTabRequest, songs.organizationId};
    }));
    // Anything but idle counts, an ended import included: a completed import with id 12 gives true
    // and 12, and a first submission still waiting for its reply gives true without an id.
    overrides.push_back(songImportStatusPortProvider.overrideWith([](Ref &ref) {
        const SongImportState running = ref.watch(songImportProvider);
        return RunningSongImport{running.status != SongImportUiStatus::idle,
                                 running.currentImportId()};
    }));
    // Every held batch is listed, whether or not it still has pending songs.
    overrides.push_back(importReviewImportIdsPortProvider.overrideWith([](Ref &ref) {
        QSet<qint64> ids;
        const ImportedSongsState imported = ref.watch(importedSongsProvider);
        for (const ImportReviewBatch &batch : imported.reviewBatches.values())
            ids.insert(batch.importId());
        return ids;
    }));
    // The digest's running-import card and the card of each import issue.
    overrides.push_back(homeAttentionImportCardsProvider.overrideWithValue(
        HomeAttentionImportCards{QUrl(u"qrc:/Melodeck/SongImport/HomeImportActivityCard.qml"_s),
                                 QUrl(u"qrc:/Melodeck/SongImport/HomeImportIssueCard.qml"_s)}));
    overrides.push_back(importReviewStatePortProvider.overrideWith([](Ref &ref) {
        const ImportedSongsState imported = ref.watch(importedSongsProvider);
        // Each list is bound once, because the begin and end iterators used below must belong to
        // the same list. The sets drop the order and serve membership tests; the active songs are
        // passed on as they are held.
        const QList<qint64> &highlighted = imported.highlightedSongIds.values();
        const QList<qint64> &review = imported.reviewSongIds.values();
        return ImportReviewState{
            QSet<qint64>(highlighted.cbegin(), highlighted.cend()),
            QSet<qint64>(review.cbegin(), review.cend()), imported.activeReviewImportId,
            imported.activeReviewImportName.value_or(QString()), imported.activeReviewSongs};
    }));
    overrides.push_back(dismissImportedLabelProvider.overrideWithValue(
        [](ProviderContainer &container, qint64 songId) {
            container.notifier(importedSongsProvider).dismissImportedLabel(songId);
        }));
    // This adapter has no members, since each of its methods is given the container to work on.
    overrides.push_back(importSongChangeConsumerProvider.overrideWith(
        [](Ref &) -> std::shared_ptr<ImportSongChangeConsumer> {
            return std::make_shared<ImportReviewSongChanges>();
        }));
    // The cleanup interface passes no container to its method, so this adapter is given one when
    // it is built.
    overrides.push_back(songImportCleanupPortProvider.overrideWith(
        [](Ref &ref) -> std::shared_ptr<SongImportCleanupPort> {
            return std::make_shared<ImportReviewCleanup>(ref.container());
        }));
    return overrides;
}

// Kept apart from the overrides because the catalogue is filled through static calls and needs no
// container. A holder that QML is to find by name has to be added here as well.
void registerSongImportQmlHolders()
{
    QmlHolderCatalog::addProvider(u"songImportProvider"_s, songImportProvider);
    QmlHolderCatalog::addProvider(u"songImportHistoryProvider"_s, songImportHistoryProvider);
    QmlHolderCatalog::addProvider(u"importedSongsProvider"_s, importedSongsProvider);
}

} // namespace melodeck
