/*
 * Derives what the import cards show from a SongImportState: progress, colours, texts, counts and
 * the one action offered. The ids of songs to review are worked out first and passed to
 * songsImportActionKind and songsImportHasIssues, whose tests decide between retry, review,
 * details and plain viewing. The two card view functions then combine those answers with the
 * state. A loaded detail is generally preferred to the import summary, as it knows the items.
 * Nothing is stored between calls.
 */
#include "features/song_import/presentation/import_activity_rules.h"

#include "features/song_import/presentation/import_history_rules.h"
#include "features/song_import/presentation/import_status_badge.h"
#include "localization/translator.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Returning a detail as the base type loses no items, since the base holds the pointer to them.
// canRetryFromUserAction can thus still examine the failed items of the copy.
std::optional<SongImportResponse> recordOf(const SongImportState &state)
{
    if (state.detail)
        return *state.detail;
    return state.import;
}

// Gives 0 when neither record is there, so a caller must test it before dividing.
qint64 totalItems(const SongImportState &state)
{
    if (state.detail)
        return state.detail->totalItemsCount();
    return state.import ? state.import->totalItemsCount() : 0;
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// These names are what homeImportActionKindFromName reads back, so the two must stay a pair.
QString homeImportActionKindName(HomeImportActionKind kind)
{
    switch (kind) {
    case HomeImportActionKind::review:
        return u"review"_s;
    case HomeImportActionKind::retry:
        return u"retry"_s;
    case HomeImportActionKind::details:
        return u"details"_s;
    case HomeImportActionKind::viewSongs:
        return u"viewSongs"_s;
    case HomeImportActionKind::dismiss:
        break;
    }
    return u"dismiss"_s;
}

// Compares against the names made above, so each is spelled in one place. The comparison is
// case-sensitive, and an unknown name gives dismiss. A new kind must be added to this list too, or
// its name would also come back as dismiss.
HomeImportActionKind homeImportActionKindFromName(const QString &name)
{
    for (HomeImportActionKind kind :
         {HomeImportActionKind::review, HomeImportActionKind::retry, HomeImportActionKind::details,
          HomeImportActionKind::viewSongs})
        if (homeImportActionKindName(kind) == name)
            return kind;
    return HomeImportActionKind::dismiss;
}

// Falls back to the generic "importing" text when no usable name is known. homeImportCardView
// recognises that very text and replaces it, so a change here affects it.
QString songsImportSourceName(const SongImportState &state)
{
    std::optional<QString> name;
    if (state.detail)
        name = state.detail->sourceFilename();
    if (!name && state.import)
        name = state.import->sourceFilename();
    const QString trimmed = name ? name->trimmed() : QString();
    return trimmed.isEmpty() ? Tr::t(u"song_import.importing_single"_s) : trimmed;
}

// The same weights as the job's own displayProgress uses; change both together, or the two would
// show different progress for one item.
double songsImportStageProgress(SongImportProgressStage stage)
{
    switch (stage) {
    case SongImportProgressStage::queued:
        return 0.18;
    case SongImportProgressStage::uploadingToAi:
        return 0.45;
    case SongImportProgressStage::parsingResponse:
        return 0.74;
    case SongImportProgressStage::done:
    case SongImportProgressStage::failed:
        break;
    }
    return 1.0;
}

// An archive averages its items over the announced total, not over the items listed. With a total
// of 4 and items done, parsing and queued, the result is (1 + 0.74 + 0.18) / 4 = 0.48. Without a
// detail, completed and failed items count as whole ones: 2 and 1 of 4 give 0.75. Other imports
// follow their most advanced item. The clamp keeps a running import from looking untouched or
// finished.
double songsImportProgress(const SongImportState &state)
{
    if (!state.isRunning())
        return 1.0;
    const qint64 total = totalItems(state);
    if (state.isZipSession() && total > 0) {
        double work = 0;
        if (state.detail) {
            for (const SongImportItemResponse &item : state.detail->items())
                work += songsImportStageProgress(item.progressStage());
        } else if (state.import) {
            work = static_cast<double>(state.import->completedItemsCount() +
                                       state.import->failedItemsCount());
        }
        return std::clamp(work / static_cast<double>(total), 0.08, 0.98);
    }
    const auto stage = state.detail ? state.detail->primaryProgressStage() : std::nullopt;
    // No item stage is known yet: submitting shows the least progress, any other running state a
    // little more.
    if (!stage)
        return state.status == SongImportUiStatus::submitting ? 0.08 : 0.2;
    return std::clamp(songsImportStageProgress(*stage), 0.08, 0.98);
}

// Empty until the detail has reached a final status, so a half-finished import offers no songs.
// Repeated ids are dropped and the first order kept: 7, 9, 7 gives 7, 9.
QList<qint64> songsImportSongIds(const SongImportState &state)
{
    QList<qint64> ids;
    if (!state.detail || !state.detail->isTerminal())
        return ids;
    for (const SongImportResultItem &result : state.detail->results())
        if (!ids.contains(result.songId()))
            ids.append(result.songId());
    return ids;
}

// Follows the same rules as songsImportSongIds, narrowed to results that need a review. With
// `aiOnly`, a job decoded wholly by the service itself yields nothing, whatever its results say.
QList<qint64> songsImportReviewIds(const SongImportState &state, bool aiOnly)
{
    QList<qint64> ids;
    if (!state.detail || !state.detail->isTerminal() || (aiOnly && !state.detail->isAiProcessed()))
        return ids;
    for (const SongImportResultItem &result : state.detail->results())
        if (result.needsReview() && !ids.contains(result.songId()))
            ids.append(result.songId());
    return ids;
}

// Either record is enough, so the answer holds when just one of them has been loaded or brought up
// to date.
bool songsImportCompletedWithErrors(const SongImportState &state)
{
    return (state.detail && state.detail->status() == SongImportStatus::completedWithErrors) ||
           (state.import && state.import->status() == SongImportStatus::completedWithErrors);
}

// A running state rules out a retry before the record is consulted. With no record there is
// nothing to retry.
bool songsImportCanRetry(const SongImportState &state)
{
    if (state.isRunning())
        return false;
    const auto record = recordOf(state);
    return record && record->canRetryFromUserAction();
}

// Review ids come from the caller, so the answer depends on which list was chosen, the state's own
// or a review batch's.
bool songsImportHasIssues(const SongImportState &state, const QList<qint64> &reviewIds)
{
    return !reviewIds.isEmpty() || !state.failedItems().isEmpty() || !state.skipped.isEmpty() ||
           state.status == SongImportUiStatus::failed || songsImportCompletedWithErrors(state);
}

// The fallback applies when there is no batch. A batch with nothing pending gives an empty list,
// so songs already dealt with don't return through the fallback.
QList<qint64> songsImportBatchReviewIds(const ImportReviewBatch *batch,
                                        const QList<qint64> &fallback)
{
    return batch ? batch->pendingSongIds().values() : fallback;
}

// The order is the priority. An import that ended with errors and has songs to review offers retry
// if it may be retried; if it may not, it offers review. Details is reached with no review ids
// left, so the remaining issues are failures, skipped entries or errors. Without an import id the
// card can only be closed.
HomeImportActionKind songsImportActionKind(const SongImportState &state,
                                           const QList<qint64> &reviewIds)
{
    if (!state.currentImportId())
        return HomeImportActionKind::dismiss;
    if (songsImportCanRetry(state))
        return HomeImportActionKind::retry;
    if (!reviewIds.isEmpty())
        return HomeImportActionKind::review;
    if (songsImportHasIssues(state, reviewIds))
        return HomeImportActionKind::details;
    return HomeImportActionKind::viewSongs;
}

// Returns a translation key, not the text; callers pass it through Tr::t.
QString compactImportActionLabel(HomeImportActionKind kind)
{
    switch (kind) {
    case HomeImportActionKind::review:
        return u"dashboard.attention_import_action"_s;
    case HomeImportActionKind::retry:
        return u"song_import.retry"_s;
    case HomeImportActionKind::details:
        return u"song_import.view_details"_s;
    case HomeImportActionKind::viewSongs:
        return u"common.view"_s;
    case HomeImportActionKind::dismiss:
        break;
    }
    return u"common.close"_s;
}

// A running card stays blue even when attention is set; the flag still chooses the title if the
// label is blank. The kind is taken from the caller and isn't checked against the state.
CompactImportCardView compactImportCardView(const SongImportState &state, HomeImportActionKind kind,
                                            const QString &label)
{
    CompactImportCardView view;
    view.running = state.isRunning();
    view.attention = kind == HomeImportActionKind::review ||
                     kind == HomeImportActionKind::details ||
                     state.status == SongImportUiStatus::failed || !state.failedItems().isEmpty() ||
                     !state.skipped.isEmpty() || songsImportCompletedWithErrors(state);
    view.color = view.running     ? importColors::sky
                 : view.attention ? importColors::amber
                                  : importColors::green;
    view.progress = songsImportProgress(state);
    view.progressText = importProgressText(view.progress);
    if (!blank(label))
        view.title = label;
    else
        view.title = Tr::t(view.attention ? u"song_import.zip_completed_with_issues"_s
                                          : u"song_import.import_complete_title"_s);
    view.actionLabel = Tr::t(compactImportActionLabel(kind));
    return view;
}

// The set merges ids named by both sources, and the sort is needed because a QSet has no order.
// Batches 3 and 8, notifications 8, none and 12, and current import 12 give 8, 3: highest first,
// without the current one.
QList<qint64> storedImportCardIds(const QList<qint64> &batchImportIds,
                                  const QList<std::optional<qint64>> &notificationImportIds,
                                  std::optional<qint64> currentImportId)
{
    QSet<qint64> ids(batchImportIds.cbegin(), batchImportIds.cend());
    for (const auto &id : notificationImportIds)
        if (id)
            ids.insert(*id);
    if (currentImportId)
        ids.remove(*currentImportId);
    QList<qint64> sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return sorted;
}

// A batch is believed over the results, because its pending list shrinks to empty while a result's
// needsReview() stays as decoded. With neither at hand the answer is yes, so a possible review
// isn't hidden.
bool storedImportNeedsReview(const ImportReviewBatch *batch,
                             const std::optional<SongImportDetailResponse> &detail)
{
    if (batch)
        return !batch->pendingSongIds().isEmpty();
    if (detail) {
        const QList<SongImportResultItem> results = detail->results();
        return std::any_of(results.cbegin(), results.cend(),
                           [](const SongImportResultItem &result) { return result.needsReview(); });
    }
    return true;
}

bool isTerminalImportUiStatus(SongImportUiStatus status)
{
    return status == SongImportUiStatus::completed || status == SongImportUiStatus::failed;
}

// Completion with errors is tested first, as the plain completed text would otherwise hide the
// issues.
QString homeImportCompactLabel(const SongImportState &state)
{
    if (songsImportCompletedWithErrors(state))
        return Tr::t(u"song_import.zip_completed_with_issues"_s);
    if (state.status == SongImportUiStatus::completed)
        return Tr::t(u"song_import.import_complete_title"_s);
    if (state.status == SongImportUiStatus::failed)
        return Tr::t(u"song_import.import_failed_title"_s);
    if (!state.isZipSession())
        return Tr::t(u"song_import.importing_single"_s);
    // Counts the items that have left the queue, finished ones included: done, uploading and
    // queued with a total of 5 give 2 of 5. Without a detail the count is 0.
    qint64 current = 0;
    if (state.detail)
        for (const SongImportItemResponse &item : state.detail->items())
            if (item.progressStage() != SongImportProgressStage::queued)
                ++current;
    return Tr::t(u"song_import.importing_compact"_s,
                 {{u"current"_s, current}, {u"total"_s, totalItems(state)}});
}

// The cards appear in the order of the code below (saved, review, failed, skipped), not of the
// parameters. All four parameters are plain ints, so a swapped pair would compile unnoticed. A
// count of 0 adds no metric.
QList<ImportFocusMetric> homeImportMetrics(int failed, int review, int saved, int skipped)
{
    QList<ImportFocusMetric> metrics;
    if (saved > 0)
        metrics.append(
            {u"saved"_s, Tr::plural(u"song_import.saved_songs"_s, saved), importColors::green});
    if (review > 0)
        metrics.append({u"review"_s, Tr::plural(u"song_import.report_review"_s, review),
                        importColors::softViolet});
    if (failed > 0)
        metrics.append(
            {u"failed"_s, Tr::plural(u"song_import.report_failed"_s, failed), importColors::red});
    if (skipped > 0)
        metrics.append({u"skipped"_s, Tr::plural(u"song_import.report_skipped"_s, skipped),
                        importColors::amber});
    return metrics;
}

// Differs from the compact label for details alone.
QString homeImportActionLabel(HomeImportActionKind kind)
{
    if (kind == HomeImportActionKind::details)
        return u"dashboard.attention_import_details_action"_s;
    return compactImportActionLabel(kind);
}

// Builds the card in steps, each with its own order of tests, so message, accent and icon can
// stress different things about one state.
HomeImportCardView homeImportCardView(const SongImportState &state, const QList<qint64> &reviewIds)
{
    HomeImportCardView view;
    view.visible = state.status != SongImportUiStatus::idle;
    view.running = state.isRunning();
    const QString error = state.error.value_or(QString());
    // An error held while the import still runs is shown as a connection problem in amber, not as
    // a failed import.
    const bool runningWithError = view.running && !blank(error);
    const bool withErrors = songsImportCompletedWithErrors(state);

    switch (state.status) {
    case SongImportUiStatus::completed:
        view.eyebrow = Tr::t(u"song_import.status_completed"_s);
        break;
    case SongImportUiStatus::failed:
        view.eyebrow = Tr::t(u"song_import.status_failed"_s);
        break;
    default:
        view.eyebrow = Tr::t(u"song_import.status_processing"_s);
    }

    const QString compact = homeImportCompactLabel(state);
    view.title = songsImportSourceName(state);
    // The generic text means that no file name was found; the compact label says more, such as the
    // count of an archive.
    if (view.title == Tr::t(u"song_import.importing_single"_s))
        view.title = compact;

    // The connection problem comes first, or the submitting and polling texts would cover it. A
    // failed import shows its own error if there is one. A completion without errors leaves the
    // message empty.
    if (runningWithError)
        view.message = Tr::t(u"song_import.polling_connection_error"_s);
    else if (state.status == SongImportUiStatus::submitting)
        view.message = Tr::t(u"song_import.submitting"_s);
    else if (state.status == SongImportUiStatus::failed)
        view.message = blank(error) ? Tr::t(u"song_import.failed"_s) : error.trimmed();
    else if (state.status == SongImportUiStatus::polling)
        view.message = compact;
    else if (withErrors)
        view.message = Tr::t(u"song_import.zip_completed_with_issues"_s);

    if (runningWithError || withErrors)
        view.accent = importColors::amber;
    else if (state.status == SongImportUiStatus::completed)
        view.accent = importColors::green;
    else if (state.status == SongImportUiStatus::failed)
        view.accent = importColors::red;
    else
        view.accent = importColors::sky;

    // A running import with an error keeps the import icon; just its accent and message change.
    if (withErrors)
        view.icon = u"warning"_s;
    else if (state.status == SongImportUiStatus::completed)
        view.icon = u"check"_s;
    else if (state.status == SongImportUiStatus::failed)
        view.icon = u"cross"_s;
    else
        view.icon = u"import"_s;

    view.progress = songsImportProgress(state);
    view.kind = songsImportActionKind(state, reviewIds);
    // Metrics, label and tap are filled in once the import no longer runs, though the kind is set
    // either way.
    if (!view.running) {
        view.metrics = homeImportMetrics(static_cast<int>(state.failedItems().size()),
                                         static_cast<int>(reviewIds.size()),
                                         static_cast<int>(songsImportSongIds(state).size()),
                                         static_cast<int>(state.skipped.size()));
        view.actionLabel = Tr::t(homeImportActionLabel(view.kind));
        view.hasTap = true;
        const bool issues = songsImportHasIssues(state, reviewIds);
        // With issues present the card can't be dismissed, so they aren't lost from view: one
        // skipped entry is enough. The exception is a card whose action is itself dismiss, which
        // would otherwise offer no way to close it.
        view.hasDismiss = !issues || view.kind == HomeImportActionKind::dismiss;
    }
    return view;
}

} // namespace melodeck
