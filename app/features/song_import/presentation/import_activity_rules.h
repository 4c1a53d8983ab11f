#pragma once

#include "features/song_import/application/song_import_state.h"
#include "features/song_import/domain/import_review_batch.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace melodeck {

// The one action an import card offers, in this order.
enum class HomeImportActionKind { review, retry, details, viewSongs, dismiss };
QString homeImportActionKindName(HomeImportActionKind kind);
HomeImportActionKind homeImportActionKindFromName(const QString &name);

// The import's file name (the detail's, else the summary's), else "importing single".
QString songsImportSourceName(const SongImportState &state);
double songsImportStageProgress(SongImportProgressStage stage);
// 1 once ended; otherwise an estimate within 0.08..0.98.
double songsImportProgress(const SongImportState &state);
// The songs an ended import created, each once.
QList<qint64> songsImportSongIds(const SongImportState &state);
// Those that need review; only for imports the service processed with AI when `aiOnly`.
QList<qint64> songsImportReviewIds(const SongImportState &state, bool aiOnly = true);
// Failed or completed with errors (the detail's or the summary's).
bool songsImportCompletedWithErrors(const SongImportState &state);
// False while running; else the detail's retry rule, or the summary's.
bool songsImportCanRetry(const SongImportState &state);
// Review ids, failures, skipped entries, a failed run or an import completed with errors.
bool songsImportHasIssues(const SongImportState &state, const QList<qint64> &reviewIds);
// The pending songs of its batch when it has one, else `fallback`.
QList<qint64> songsImportBatchReviewIds(const ImportReviewBatch *batch,
                                        const QList<qint64> &fallback);
// Retry, review, details, view songs (each needing an import id), else dismiss.
HomeImportActionKind songsImportActionKind(const SongImportState &state,
                                           const QList<qint64> &reviewIds);
// The songs library's compact card's action label key.
QString compactImportActionLabel(HomeImportActionKind kind);

// The songs library's compact card.
struct CompactImportCardView
{
    bool running = false;
    bool attention = false;
    QRgb color = 0;
    double progress = 1;
    QString progressText;
    QString title;
    QString actionLabel;
};
CompactImportCardView compactImportCardView(const SongImportState &state, HomeImportActionKind kind,
                                            const QString &label);

// The stored cards' import ids: the batches' and the digest's notifications' imports, without
// repeats or the current import, highest first.
QList<qint64> storedImportCardIds(const QList<qint64> &batchImportIds,
                                  const QList<std::optional<qint64>> &notificationImportIds,
                                  std::optional<qint64> currentImportId);
// A stored card needs review: its batch's pending songs, else the detail's results, else yes.
bool storedImportNeedsReview(const ImportReviewBatch *batch,
                             const std::optional<SongImportDetailResponse> &detail);

// One metric pill of the home card.
struct ImportFocusMetric
{
    QString icon;
    QString label;
    QRgb color = 0;
    bool operator==(const ImportFocusMetric &) const = default;
};

// The home card's focus card.
struct HomeImportCardView
{
    bool visible = false;
    bool running = false;
    QString eyebrow;
    QString title;
    QString message;
    QRgb accent = 0;
    // "warning", "check", "cross" or "import".
    QString icon;
    double progress = 1;
    QList<ImportFocusMetric> metrics;
    HomeImportActionKind kind = HomeImportActionKind::dismiss;
    QString actionLabel;
    bool hasTap = false;
    bool hasDismiss = false;
};
// `reviewIds` as the home card takes them (batch, else every result that needs review).
HomeImportCardView homeImportCardView(const SongImportState &state, const QList<qint64> &reviewIds);
QString homeImportCompactLabel(const SongImportState &state);
QList<ImportFocusMetric> homeImportMetrics(int failed, int review, int saved, int skipped);
QString homeImportActionLabel(HomeImportActionKind kind);

// A status that ends the import: completed or failed.
bool isTerminalImportUiStatus(SongImportUiStatus status);

} // namespace melodeck
