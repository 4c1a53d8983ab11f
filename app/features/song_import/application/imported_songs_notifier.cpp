/*
 * Keeps one account's import reviews: the highlighted songs, the songs awaiting review, a batch
 * per import and the review now open. load() fills the state from the preferences when the holder
 * is built; after that, an operation copies state(), changes the copy, stores what must survive a
 * restart and publishes the copy with setState. A batch lists the pending songs of one import,
 * while reviewSongIds is the flat list across imports, so code that changes one usually has to
 * change the other. A failed write is only logged, so the published state can be ahead of the
 * stored one.
 */
#include "features/song_import/application/imported_songs_notifier.h"

#include "core/settings_cache_keys.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/domain/email_rules.h"
#include "features/song_import/application/account_change.h"
#include "models/api/record_format_error.h"
#include "preferences/shared_preferences_provider.h"
#include "theme/session_email_provider.h"
#include "json/bounded_json.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcImportedSongs, "melodeck.song_import", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;

// Text that is not a whole number is skipped and the rest is kept: "12", "x", "7" leaves 12 and 7.
OrderedIds readReviewIds(const PreferencesStore &preferences, const QString &key)
{
    OrderedIds ids;
    for (const QString &text : preferences.getStringList(key).value_or(QStringList())) {
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        if (ok)
            ids.add(id);
    }
    return ids;
}

// Writes are not waited for; a failure leaves the published state as it is.
template <typename Write> void storeQuietly(Write write)
{
    // The operations store before they call setState, so an exception let through here would keep
    // the new state from being published.
    try {
        write();
    } catch (const std::exception &error) {
        qCWarning(lcImportedSongs) << "Could not store the import review:" << error.what();
    }
}

QVariantList variantsOf(const OrderedIds &ids)
{
    QVariantList values;
    for (const qint64 id : ids.values())
        values.append(id);
    return values;
}

} // namespace

ImportReviewBatches readReviewBatches(const std::optional<QString> &stored)
{
    ImportReviewBatches batches;
    if (!stored || stored->isEmpty())
        return batches;
    const QByteArray text = stored->toUtf8();
    const Json json = parseJsonOrDiscarded(text);
    if (!json.is_array())
        return {};
    try {
        for (const Json &element : json) {
            if (element.is_object())
                batches.put(ImportReviewBatch::fromJson(element));
        }
    } catch (const RecordFormatError &) {
        return {};
    }
    return batches;
}

// Carries the results of load() through the private constructor, because the base class needs the
// state before the members for the store and the keys are initialised.
struct ImportedSongsNotifier::Loaded
{
    PreferencesStore *preferences;
    QString reviewIdsKey;
    QString batchesKey;
    ImportedSongsState state;
};

ImportedSongsNotifier::Loaded ImportedSongsNotifier::load(Ref &ref)
{
    PreferencesStore *preferences = ref.watch(sharedPreferencesProvider);
    // The session's email comes first and the stored one is the fallback. It is normalised before
    // it goes into the keys, so spellings that normalise to the same address share their entries.
    std::optional<QString> email = ref.read(sessionEmailProvider);
    if (!email)
        email = preferences->getString(QString::fromLatin1(AuthNotifier::emailPreference));
    email = normalizeOptionalEmail(email);
    const QString idsName = QString::fromLatin1(reviewIdsKeyName);
    const QString batchesName = QString::fromLatin1(reviewBatchesKeyName);
    Loaded loaded{preferences,
                  settingsAccountCacheKey(idsName, email),
                  settingsAccountCacheKey(batchesName, email),
                  {}};
    // Entries without an account are never read.
    storeQuietly([&] {
        preferences->remove(idsName);
        preferences->remove(batchesName);
    });
    loaded.state.reviewBatches = readReviewBatches(preferences->getString(loaded.batchesKey));
    loaded.state.reviewSongIds = readReviewIds(*preferences, loaded.reviewIdsKey);
    // A pending song of a stored batch awaits review even if the separate id list lacks it: a list
    // of 4 and a batch with 4 and 9 pending load as 4 and 9.
    for (const ImportReviewBatch &batch : loaded.state.reviewBatches.values())
        loaded.state.reviewSongIds.add(batch.pendingSongIds().values());
    return loaded;
}

ImportedSongsNotifier::ImportedSongsNotifier(Ref &ref) : ImportedSongsNotifier(ref, load(ref)) {}

// The base class moves only the state out of loaded, so the store and the keys are still intact
// when the members take them.
ImportedSongsNotifier::ImportedSongsNotifier(Ref &ref, Loaded loaded)
    : Notifier<ImportedSongsState>(ref, std::move(loaded.state)), m_preferences(loaded.preferences),
      m_reviewIdsKey(std::move(loaded.reviewIdsKey)), m_batchesKey(std::move(loaded.batchesKey))
{
    rebuildOnAccountChange(ref);
}

// Replaces the whole stored list, writing each id as decimal text, the form that readReviewIds
// parses.
void ImportedSongsNotifier::persistReviewSongIds(const OrderedIds &ids)
{
    QStringList texts;
    for (const qint64 id : ids.values())
        texts.append(QString::number(id));
    storeQuietly([&] { m_preferences->setStringList(m_reviewIdsKey, texts); });
}

void ImportedSongsNotifier::persistReviewBatches(const ImportReviewBatches &batches)
{
    // Starting from an explicit array stores an empty set of batches as "[]"; a default Json value
    // would be written as "null".
    Json array = Json::array();
    for (const ImportReviewBatch &batch : batches.values())
        array.push_back(batch.toJson());
    storeQuietly(
        [&] { m_preferences->setString(m_batchesKey, QString::fromStdString(array.dump())); });
}

void ImportedSongsNotifier::trackImportIssue(qint64 importId, const QString &importName,
                                             const QList<qint64> &reviewSongIds,
                                             qint64 failedItemsCount)
{
    ImportedSongsState next = state();
    // The pointer belongs to the batches in next, so it is not used after the put that replaces
    // this batch.
    const ImportReviewBatch *existing = next.reviewBatches.find(importId);
    // Songs reviewed meanwhile stay reviewed: an existing batch keeps its pending ids.
    if (existing) {
        // The reviewSongIds argument is ignored for a known batch: if 4, 5 and 6 are reported
        // again after 4 was reviewed, only 5 and 6 are pending.
        next.reviewSongIds.add(existing->pendingSongIds().values());
        next.reviewBatches.put(
            existing->copyWith({.importName = importName, .failedItemsCount = failedItemsCount}));
    } else {
        next.reviewSongIds.add(reviewSongIds);
        // A new batch starts with notification id 0, meaning none is known yet; showImportReview
        // can supply one later.
        next.reviewBatches.put(ImportReviewBatch(importId, 0, importName, OrderedIds(reviewSongIds),
                                                 failedItemsCount));
    }
    persistReviewSongIds(next.reviewSongIds);
    persistReviewBatches(next.reviewBatches);
    setState(std::move(next));
}

void ImportedSongsNotifier::showImportReview(qint64 importId, const QString &importName,
                                             qint64 failedItemsCount, qint64 notificationId,
                                             std::optional<qint64> organizationId,
                                             const QList<SongResponse> &songs,
                                             const QList<SongResponse> &awaitingReview)
{
    if (awaitingReview.isEmpty())
        return;
    ImportedSongsState next = state();
    const ImportReviewBatch *existing = next.reviewBatches.find(importId);
    OrderedIds pending;
    // Only a new batch takes its pending songs from awaitingReview. A known batch keeps its own,
    // so a song already marked reviewed does not come back.
    if (existing) {
        pending = existing->pendingSongIds();
    } else {
        for (const SongResponse &song : awaitingReview)
            pending.add(song.id());
    }
    next.reviewSongIds.add(pending.values());
    if (existing) {
        ImportReviewBatch::Changes changes{.importName = importName,
                                           .failedItemsCount = failedItemsCount};
        // Left unset otherwise, so that a lookup that found nothing and gave 0 does not replace an
        // id the batch already has.
        if (notificationId > 0)
            changes.notificationId = notificationId;
        next.reviewBatches.put(existing->copyWith(changes));
    } else {
        next.reviewBatches.put(
            ImportReviewBatch(importId, notificationId, importName, pending, failedItemsCount));
    }
    persistReviewSongIds(next.reviewSongIds);
    persistReviewBatches(next.reviewBatches);
    // The whole songs list is highlighted and becomes the open review, while the work still to do
    // is tracked by the batch's pending ids.
    for (const SongResponse &song : songs)
        next.highlightedSongIds.add(song.id());
    next.organizationId = organizationId;
    next.activeReviewImportId = importId;
    next.activeReviewImportName = importName;
    next.activeReviewSongs = songs;
    setState(std::move(next));
}

void ImportedSongsNotifier::showImportedSongs(const QList<qint64> &songIds,
                                              std::optional<qint64> organizationId,
                                              const QList<qint64> &reviewSongIds)
{
    if (songIds.isEmpty())
        return;
    ImportedSongsState next = state();
    // No batch is made for these ids, so markSongReviewed clears one of them only if the import's
    // batch lists it too.
    next.reviewSongIds.add(reviewSongIds);
    persistReviewSongIds(next.reviewSongIds);
    next.highlightedSongIds.add(songIds);
    ++next.songsTabRequest;
    next.organizationId = organizationId;
    setState(std::move(next));
}

void ImportedSongsNotifier::closeImportReview()
{
    if (!state().hasActiveReview())
        return;
    ImportedSongsState next = state();
    // Only the open review goes. The batch and its pending ids stay, so the same import can be
    // shown again later.
    next.clearActiveReview();
    setState(std::move(next));
}

void ImportedSongsNotifier::dismissImportIssue(qint64 importId)
{
    ImportedSongsState next = state();
    // The pending ids have to leave reviewSongIds before the batch is removed, since the batch is
    // what names them.
    if (const ImportReviewBatch *batch = next.reviewBatches.find(importId)) {
        const QList<qint64> &pending = batch->pendingSongIds().values();
        next.reviewSongIds.remove(QSet<qint64>(pending.cbegin(), pending.cend()));
    }
    next.reviewBatches.remove(importId);
    persistReviewSongIds(next.reviewSongIds);
    persistReviewBatches(next.reviewBatches);
    if (next.activeReviewImportId == importId)
        next.clearActiveReview();
    setState(std::move(next));
}

void ImportedSongsNotifier::dismissImportedLabel(qint64 songId)
{
    if (!state().highlightedSongIds.contains(songId))
        return;
    ImportedSongsState next = state();
    next.highlightedSongIds.remove(songId);
    setState(std::move(next));
}

std::optional<qint64> ImportedSongsNotifier::markSongReviewed(qint64 songId,
                                                              std::optional<qint64> importId)
{
    const std::optional<qint64> id = importId ? importId : state().activeReviewImportId;
    if (!id)
        return std::nullopt;
    // This pointer belongs to the published state, not to next, so the changes to next below leave
    // it intact. It must not be used after setState.
    const ImportReviewBatch *batch = state().reviewBatches.find(*id);
    if (!batch || !batch->pendingSongIds().contains(songId))
        return std::nullopt;
    ImportedSongsState next = state();
    OrderedIds pending = batch->pendingSongIds();
    pending.remove(songId);
    // With only song 4 pending and no failed items, marking 4 completes the batch. With 2 failed
    // items it does not, and the result is none until the batch is dismissed.
    const bool complete = pending.isEmpty() && batch->failedItemsCount() == 0;
    const qint64 notificationId = batch->notificationId();
    // The batch stays, even with nothing pending, until it is dismissed.
    next.reviewBatches.put(batch->copyWith({.pendingSongIds = pending}));
    next.reviewSongIds.remove(songId);
    // Marking a song through another import's batch leaves the open review and its song list
    // alone.
    const bool active = next.activeReviewImportId == *id;
    if (active) {
        next.activeReviewSongs.removeIf(
            [songId](const SongResponse &song) { return song.id() == songId; });
    }
    persistReviewSongIds(next.reviewSongIds);
    persistReviewBatches(next.reviewBatches);
    // Failed items do not hold the review open: it closes with its last pending song even when the
    // batch is not complete.
    if (active && pending.isEmpty())
        next.clearActiveReview();
    setState(std::move(next));
    return complete ? std::optional(notificationId) : std::nullopt;
}

QList<ImportReviewBatch> ImportedSongsNotifier::reconcileDeletedSongs(const QSet<qint64> &songIds)
{
    if (songIds.isEmpty())
        return {};
    ImportedSongsState next = state();
    // Holds the batches as they were before the deletion, so the caller can still read their
    // notification ids and former pending songs.
    QList<ImportReviewBatch> dropped;
    bool batchesChanged = false;
    ImportReviewBatches kept;
    for (const ImportReviewBatch &batch : state().reviewBatches.values()) {
        OrderedIds pending = batch.pendingSongIds();
        // A batch the deletion does not touch is kept as it is, even with nothing pending, so that
        // only batches resolved by this call are returned.
        if (!pending.remove(songIds)) {
            kept.put(batch);
            continue;
        }
        batchesChanged = true;
        // With 4 and 5 pending and no failed items, deleting 4 keeps the batch with 5, and
        // deleting both drops it. With one failed item it stays even when nothing is pending.
        if (!pending.isEmpty() || batch.failedItemsCount() != 0)
            kept.put(batch.copyWith({.pendingSongIds = pending}));
        else
            dropped.append(batch);
    }
    next.reviewBatches = kept;
    // Each removal has its own statement because all three must run; joined with || the later ones
    // would be skipped after the first success.
    const bool highlightsChanged = next.highlightedSongIds.remove(songIds);
    const bool reviewChanged = next.reviewSongIds.remove(songIds);
    const bool activeSongsChanged = next.activeReviewSongs.removeIf([&](const SongResponse &song) {
        return songIds.contains(song.id());
    }) > 0;
    // The open review closes when its batch was dropped or has nothing left pending, even if some
    // of its loaded songs still exist.
    if (next.activeReviewImportId) {
        const ImportReviewBatch *batch = kept.find(*next.activeReviewImportId);
        if (!batch || batch->pendingSongIds().isEmpty())
            next.clearActiveReview();
    }
    if (!batchesChanged && !highlightsChanged && !reviewChanged && !activeSongsChanged)
        return {};
    persistReviewSongIds(next.reviewSongIds);
    if (batchesChanged)
        persistReviewBatches(next.reviewBatches);
    setState(std::move(next));
    return dropped;
}

void ImportedSongsNotifier::removeOrganizationAccess(qint64 organizationId,
                                                     const QList<qint64> &songIds)
{
    ImportedSongsState next = state();
    const bool lastShown = next.organizationId == organizationId;
    const QSet<qint64> lost(songIds.cbegin(), songIds.cend());
    bool highlightsChanged = false;
    // For the organisation shown last, every highlight goes, whether or not songIds lists it;
    // otherwise only the listed songs lose theirs. An empty organizationId, the personal library,
    // never equals an id and so takes the second path.
    if (lastShown) {
        // Has to be read before the highlights are cleared on the next line.
        highlightsChanged = !next.highlightedSongIds.isEmpty();
        next.highlightedSongIds = {};
    } else {
        highlightsChanged = next.highlightedSongIds.remove(lost);
    }
    const bool reviewChanged = next.reviewSongIds.remove(lost);
    if (!lastShown && !highlightsChanged && !reviewChanged)
        return;
    persistReviewSongIds(next.reviewSongIds);
    if (lastShown)
        next.organizationId.reset();
    setState(std::move(next));
}

QVariantList ImportedSongsNotifier::highlightedSongIds() const
{
    return variantsOf(state().highlightedSongIds);
}

QVariantList ImportedSongsNotifier::reviewSongIds() const
{
    return variantsOf(state().reviewSongIds);
}

QVariant ImportedSongsNotifier::activeReviewImportId() const
{
    // An invalid QVariant reaches QML as undefined, which keeps "no open review" apart from any
    // real id.
    return state().activeReviewImportId ? QVariant(*state().activeReviewImportId) : QVariant();
}

QString ImportedSongsNotifier::activeReviewImportName() const
{
    return state().activeReviewImportName.value_or(QString());
}

const NotifierProvider<ImportedSongsNotifier> importedSongsProvider{u"importedSongsProvider"_s};

} // namespace melodeck
