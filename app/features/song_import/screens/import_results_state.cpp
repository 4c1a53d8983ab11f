/*
 * Loads an import with its songs, works out which songs still await review and offers them to QML
 * as a filtered list of card maps. load() fetches the import, then its songs side by side,
 * reconciles deleted ones, and registers the review with the imported songs notifier before it
 * publishes m_songs. Whether a song is pending isn't stored but asked of its validation and the
 * shared review batch each time, so a change of that provider needs only a changed signal. The
 * card methods open a song, mark it reviewed and swap in its edited version.
 */
#include "features/song_import/screens/import_results_state.h"

#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/song_open_workflows.h"
#include "features/library/song_repository.h"
#include "features/song_import/application/import_review_workflows.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/data/song_import_repository.h"
#include "features/song_import/presentation/import_status_badge.h"
#include "localization/translator.h"
#include "notifications/application/notifications_notifier.h"
#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A song that is gone answers 404; any other failure fails the whole load.
QCoro::Task<std::optional<SongResponse>> loadUnlessDeleted(std::shared_ptr<SongRepository> songs,
                                                           qint64 songId)
{
    // The await has to sit inside the try block, since the load's exception surfaces there and not
    // at the call.
    try {
        auto loading = songs->getSong(songId);
        co_return co_await loading;
    } catch (const ApiClientError &error) {
        // Only 404 becomes an empty result. A 500, say, is rethrown and ends in the catch block of
        // load().
        if (error.status() == 404)
            co_return std::nullopt;
        throw;
    }
}

} // namespace

ImportResultsState::ImportResultsState(QObject *parent) : ScreenState(parent) {}

ImportResultsState::~ImportResultsState() = default;

void ImportResultsState::attached()
{
    // The pending count and the cards depend on the shared review batches, which can change while
    // the page is open.
    listen(importedSongsProvider, [this](auto &, auto &) { emit changed(); });
    runDetached(load());
}

QCoro::Task<> ImportResultsState::load()
{
    QPointer<ImportResultsState> self(this);
    QPointer<ProviderContainer> container = registry();
    // Clears an earlier failure, so that a repeated load leaves the error phase.
    m_failed = false;
    m_errorMessage.clear();
    emit changed();
    // Copied before the first suspension, so the whole load works with one import even if the
    // properties change meanwhile.
    const qint64 importId = m_importId;
    const QString importName = m_importName;
    const qint64 notificationId = m_notificationId;
    try {
        auto fetching = container->read(songImportRepositoryProvider)->getImport(importId);
        const SongImportDetailResponse detail = co_await fetching;
        if (!self || !container)
            co_return;
        const QList<SongImportResultItem> results = detail.results();
        // Several results may name the same song, which is loaded once, in order of first
        // appearance: results for 7, 9, 7 give the ids 7, 9.
        QList<qint64> ids;
        for (const SongImportResultItem &result : results)
            if (!ids.contains(result.songId()))
                ids.append(result.songId());

        // Every song at once, then wait for all of them.
        const auto repository = container->read(songRepositoryProvider);
        // QCoro tasks start when they are created, so filling the vector gets every load going and
        // the loop below only collects. Both lists keep the same order, which lets ids[i] name the
        // song of loads[i].
        std::vector<QCoro::Task<std::optional<SongResponse>>> loads;
        loads.reserve(ids.size());
        for (const qint64 id : ids)
            loads.push_back(loadUnlessDeleted(repository, id));
        QList<SongResponse> songs;
        QSet<qint64> missing;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            // A failure other than 404 is thrown here and skips the rest, so no partial list is
            // published.
            const std::optional<SongResponse> song = co_await loads[static_cast<size_t>(i)];
            if (song)
                songs.append(*song);
            else
                missing.insert(ids[i]);
        }
        // One check after the loop is enough, because the loop uses local variables only.
        if (!self || !container)
            co_return;
        // Comes before the provider is read, so the state below already reflects the
        // reconciliation.
        if (!missing.isEmpty())
            reconcileMissingSongs(missing);

        // This local copy has to outlive batch, which points into it.
        const ImportedSongsState imported = container->read(importedSongsProvider);
        const ImportReviewBatch *batch = imported.reviewBatches.find(detail.id());
        QSet<qint64> pending;
        for (const SongImportResultItem &result : results) {
            // Only songs flagged by the import itself can become pending here.
            if (!result.needsReview())
                continue;
            const auto loaded =
                std::find_if(songs.cbegin(), songs.cend(), [&](const SongResponse &song) {
                    return song.id() == result.songId();
                });
            const bool stillFlagged =
                loaded != songs.cend() && loaded->chordValidation().needsReview();
            // A flagged song stays pending if its validation still asks for review, if no batch
            // exists yet, or if the batch still lists it. With a batch that no longer lists song 7
            // and a clean validation, 7 counts as reviewed and isn't brought back.
            if (stillFlagged || !batch || batch->pendingSongIds().contains(result.songId()))
                pending.insert(result.songId());
        }
        // Built from the loaded songs, so a deleted song that got into pending drops out here.
        QList<SongResponse> awaiting;
        for (const SongResponse &song : songs)
            if (pending.contains(song.id()))
                awaiting.append(song);
        // Registered before m_songs is set, so songNeedsReview() finds the batch when QML reads
        // the new cards.
        container->notifier(importedSongsProvider)
            .showImportReview(detail.id(), importName, detail.failedItemsCount(), notificationId,
                              detail.organizationId(), songs, awaiting);
        // Keyed by song id, so that cards() can pair each song with its result.
        m_results.clear();
        for (const SongImportResultItem &result : results)
            m_results.insert(result.songId(), result);
        m_songs = songs;
        emit changed();
    } catch (...) {
        if (!self)
            co_return;
        m_failed = true;
        m_errorMessage = buildApiErrorMessage(
            std::current_exception(), Tr::t(u"song_import.history_load_failed"_s), appTextLookup());
        emit changed();
    }
}

void ImportResultsState::reconcileMissingSongs(const QSet<qint64> &missing)
{
    // Needs a registry; load() has checked the container just before calling.
    ProviderContainer &container = *registry();
    for (const ImportReviewBatch &batch :
         container.notifier(importedSongsProvider).reconcileDeletedSongs(missing)) {
        // An id below 1 is no usable notification, so the acknowledgement goes by import id
        // instead. A batch with notification 15 has just that one marked as read.
        if (batch.notificationId() < 1)
            runDetached(acknowledgeImportNotification(ImportWorkflowCaller::of(container),
                                                      batch.importId()));
        else
            runDetached(
                container.notifier(notificationsProvider).markReadById(batch.notificationId()));
    }
}

QString ImportResultsState::phase() const
{
    // A failure comes first, even if songs from an earlier load are still there. Without a failure
    // those songs keep the phase at loaded during a reload.
    if (m_failed)
        return u"error"_s;
    return m_songs ? u"loaded"_s : u"loading"_s;
}

void ImportResultsState::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit changed();
}

bool ImportResultsState::songNeedsReview(const SongResponse &song) const
{
    // The song's own validation is enough by itself; the batch can only add songs to the pending
    // ones.
    if (song.chordValidation().needsReview())
        return true;
    if (!registry())
        return false;
    const ImportedSongsState imported = registry()->read(importedSongsProvider);
    const ImportReviewBatch *batch = imported.reviewBatches.find(m_importId);
    return batch && batch->pendingSongIds().contains(song.id());
}

int ImportResultsState::pendingCount() const
{
    if (!m_songs)
        return 0;
    // Counts over all songs, whatever the filter.
    return static_cast<int>(
        std::count_if(m_songs->cbegin(), m_songs->cend(),
                      [this](const SongResponse &song) { return songNeedsReview(song); }));
}

QVariantList ImportResultsState::cards() const
{
    QVariantList cards;
    if (!m_songs)
        return cards;
    for (const SongResponse &song : *m_songs) {
        const bool needsReview = songNeedsReview(song);
        // Any filter other than "pending" or "ready" lets every song through.
        if ((m_filter == "pending"_L1 && !needsReview) || (m_filter == "ready"_L1 && needsReview))
            continue;
        const auto result = m_results.constFind(song.id());
        // cards.isEmpty() is read before the append, so only the first listed card can start open,
        // and only if it needs review. With a reviewed song ahead of a pending one, none opens
        // unfiltered, while under "pending" the pending one does.
        cards.append(QVariantMap{
            {u"id"_s, song.id()},
            {u"songId"_s, song.id()},
            {u"song"_s, QVariant::fromValue(song)},
            {u"result"_s, result != m_results.cend() ? QVariant::fromValue(*result) : QVariant()},
            {u"badgeType"_s, songImportBadgeTypeName(needsReview ? SongImportBadgeType::review
                                                                 : SongImportBadgeType::reviewed)},
            {u"initiallyExpanded"_s, needsReview && cards.isEmpty()},
            {u"needsReview"_s, needsReview}});
    }
    return cards;
}

void ImportResultsState::openCardSong(qint64 songId, bool neededReview)
{
    if (!registry() || !m_songs)
        return;
    // The song is looked up in the present list, and an id no longer in it is ignored.
    const auto song = std::find_if(m_songs->cbegin(), m_songs->cend(),
                                   [songId](const SongResponse &s) { return s.id() == songId; });
    if (song == m_songs->cend())
        return;
    QPointer<ImportResultsState> self(this);
    // The request carries the full list, not the filtered one. Its callback may run after the page
    // is gone, hence the guarded pointer.
    SongOpenRequest request{*song, *m_songs, true,
                            [self, neededReview](qint64 editedId) -> QCoro::Task<> {
                                if (!self)
                                    co_return;
                                auto editing = self->cardSongEdited(editedId, neededReview);
                                co_await editing;
                            }};
    runDetached(openSongFromList(*registry(), std::move(request)));
}

QCoro::Task<> ImportResultsState::markCardReviewed(qint64 songId)
{
    if (!registry())
        co_return;
    auto marking =
        markImportSongReviewed(ImportWorkflowCaller::of(*registry(), this), songId, m_importId);
    co_await marking;
}

// Fetches the edited song, marks it reviewed if the edit settled its review, then replaces it in
// the list. Failures of the load or the marking go to the caller and leave the list unchanged.
QCoro::Task<> ImportResultsState::cardSongEdited(qint64 songId, bool neededReview)
{
    QPointer<ImportResultsState> self(this);
    if (!registry())
        co_return;
    auto loading = registry()->read(songRepositoryProvider)->getSong(songId);
    const SongResponse fresh = co_await loading;
    if (!self || !registry())
        co_return;
    // Only a song that awaited review when its card was built and is now clean gets marked; one
    // that never needed review is merely refreshed.
    if (neededReview && !fresh.chordValidation().needsReview()) {
        auto marking = markCardReviewed(songId);
        co_await marking;
        if (!self)
            co_return;
    }
    if (m_songs) {
        // Replaced in place, so the order of the cards holds; a song not in the list isn't added.
        for (SongResponse &song : *m_songs)
            if (song.id() == songId)
                song = fresh;
        emit changed();
    }
}

} // namespace melodeck
