#pragma once

#include "features/song_import/application/imported_songs_state.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QSet>
#include <QVariantList>

#include <optional>

namespace melodeck {

class PreferencesStore;

// The signed-in account's imported songs and their review batches. The review ids and the
// batches are stored per account ("review_import_song_ids", "import_review_batches"); the
// rest lives as long as one built holder, which is built again for every account change.
// Every operation is synchronous and replaces the state whole.
class ImportedSongsNotifier : public Notifier<ImportedSongsState>
{
    Q_OBJECT
    Q_PROPERTY(QVariantList highlightedSongIds READ highlightedSongIds NOTIFY stateChanged)
    Q_PROPERTY(QVariantList reviewSongIds READ reviewSongIds NOTIFY stateChanged)
    Q_PROPERTY(bool hasActiveReview READ hasActiveReview NOTIFY stateChanged)
    Q_PROPERTY(QVariant activeReviewImportId READ activeReviewImportId NOTIFY stateChanged)
    Q_PROPERTY(QString activeReviewImportName READ activeReviewImportName NOTIFY stateChanged)
    Q_PROPERTY(int activeReviewSongCount READ activeReviewSongCount NOTIFY stateChanged)
public:
    static constexpr auto reviewIdsKeyName = "review_import_song_ids";
    static constexpr auto reviewBatchesKeyName = "import_review_batches";

    explicit ImportedSongsNotifier(Ref &ref);

    // Records an ended import's songs to review and failed items in its batch.
    void trackImportIssue(qint64 importId, const QString &importName,
                          const QList<qint64> &reviewSongIds, qint64 failedItemsCount);
    // Makes the import the active review over its loaded songs; nothing when none awaits.
    void showImportReview(qint64 importId, const QString &importName, qint64 failedItemsCount,
                          qint64 notificationId, std::optional<qint64> organizationId,
                          const QList<SongResponse> &songs,
                          const QList<SongResponse> &awaitingReview);
    // Highlights the songs and asks for the songs tab.
    void showImportedSongs(const QList<qint64> &songIds, std::optional<qint64> organizationId,
                           const QList<qint64> &reviewSongIds);
    Q_INVOKABLE void closeImportReview();
    Q_INVOKABLE void dismissImportIssue(qint64 importId);
    Q_INVOKABLE void dismissImportedLabel(qint64 songId);
    // The batch's notification id when this finished its review (0 when it never learnt
    // one); none otherwise.
    std::optional<qint64> markSongReviewed(qint64 songId,
                                           std::optional<qint64> importId = std::nullopt);
    // The batches that the deletion resolved and dropped.
    QList<ImportReviewBatch> reconcileDeletedSongs(const QSet<qint64> &songIds);
    void removeOrganizationAccess(qint64 organizationId, const QList<qint64> &songIds);

    const QString &scopedReviewIdsKey() const { return m_reviewIdsKey; }
    const QString &scopedReviewBatchesKey() const { return m_batchesKey; }

    QVariantList highlightedSongIds() const;
    QVariantList reviewSongIds() const;
    bool hasActiveReview() const { return state().hasActiveReview(); }
    QVariant activeReviewImportId() const;
    QString activeReviewImportName() const;
    int activeReviewSongCount() const { return static_cast<int>(state().activeReviewSongs.size()); }

private:
    struct Loaded;
    ImportedSongsNotifier(Ref &ref, Loaded loaded);
    static Loaded load(Ref &ref);
    void persistReviewSongIds(const OrderedIds &ids);
    void persistReviewBatches(const ImportReviewBatches &batches);

    PreferencesStore *m_preferences = nullptr;
    QString m_reviewIdsKey;
    QString m_batchesKey;
};

extern const NotifierProvider<ImportedSongsNotifier> importedSongsProvider;

// Stored batches: an absent or empty text gives none; text that is not a JSON array, or any
// object that breaks the batch's keys, gives none at all; elements that are not objects are
// skipped; a later batch of the same import replaces an earlier one.
ImportReviewBatches readReviewBatches(const std::optional<QString> &stored);

} // namespace melodeck
