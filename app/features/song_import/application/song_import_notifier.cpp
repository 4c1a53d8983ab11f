/*
 * Drives one import from submission to its end and holds its state. Each create method, or retry,
 * takes an operation number, builds the repository request and hands both to submit, which stores
 * the reply, polls once and starts the timer if the job still runs. The timer starts further polls
 * without waiting for earlier ones; poll merges each reply and, at an end, stops the timer, has
 * the song lists and the history reloaded and records what needs review. The operation number ties
 * these steps together: a reply whose number is no longer current is dropped.
 */
#include "features/song_import/application/song_import_notifier.h"

#include "async/clock_timer.h"
#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "core/import_failure_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_providers.h"
#include "features/song_import/application/account_change.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "features/song_import/data/song_import_repository.h"
#include "localization/translator.h"
#include "shell/main_screen/detached.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// A poll refused because the job is gone or not the user's: asking again never gets further.
bool endsFollowing(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        return error.status() == 404 || error.status() == 403;
    } catch (...) {
    }
    return false;
}

} // namespace

// The held detail wins only when both are the same running job and the fetched one is behind: 70
// held against 55 fetched keeps 70. An end on either side lets the fetched detail through, so
// neither a result nor the low start of a new run is held back.
SongImportDetailResponse nonRegressiveDetail(const SongImportDetailResponse &fetched,
                                             const std::optional<SongImportDetailResponse> &held)
{
    if (!held || held->id() != fetched.id() || held->isTerminal() || fetched.isTerminal())
        return fetched;
    // A NaN on either side compares false and keeps the held detail.
    return fetched.displayProgress() >= held->displayProgress() ? fetched : *held;
}

SongImportNotifier::SongImportNotifier(Ref &ref)
    : Notifier<SongImportState>(ref, SongImportState{}),
      m_pollTimer(std::make_unique<ClockTimer>(ref.clock()))
{
    // Another account (or none) starts idle: this holder, its poll and its requests go.
    rebuildOnAccountChange(ref);
    // The timer's callback uses this, so it has to be stopped when the holder is disposed of.
    // Unlike reset, disposal also cancels the requests in flight.
    ref.onDispose([this] {
        stopPollTimer();
        if (m_cancel)
            m_cancel->cancel();
    });
}

// Defined here because the header only declares ClockTimer, and destroying the unique_ptr needs
// the complete type.
SongImportNotifier::~SongImportNotifier() = default;

std::shared_ptr<SongImportRepository> SongImportNotifier::repository()
{
    return ref().read(songImportRepositoryProvider);
}

// Makes the earlier operation stale and cancels its requests, then sets a fresh token for the new
// one. Callers first check that nothing is running, so the poll timer is already stopped and is
// not touched here.
int SongImportNotifier::startOperation()
{
    ++m_operation;
    if (m_cancel)
        m_cancel->cancel();
    m_cancel = CancelToken();
    return m_operation;
}

// Replaces the whole state, so the import, detail, skipped entries and error of an earlier run are
// gone at once. retry needs some of them and calls startOperation directly.
int SongImportNotifier::beginSubmission()
{
    const int operation = startOperation();
    setState(SongImportState{.status = SongImportUiStatus::submitting});
    return operation;
}

// The four create methods share one order: the running check, then beginSubmission, then the
// request. beginSubmission has to come before the request because it sets the token read through
// *m_cancel, and because its submitting state turns away a second call while this one waits.
QCoro::Task<> SongImportNotifier::createFileImport(ImportFile file,
                                                   std::optional<qint64> organizationId)
{
    if (state().isRunning())
        co_return;
    const int operation = beginSubmission();
    auto request = repository()->createFileImport(std::move(file), *m_cancel, organizationId);
    auto submitting = submit(std::move(request), operation);
    co_await submitting;
}

QCoro::Task<> SongImportNotifier::createZipImport(ImportFile file,
                                                  std::optional<qint64> organizationId)
{
    if (state().isRunning())
        co_return;
    const int operation = beginSubmission();
    auto request = repository()->createZipImport(std::move(file), *m_cancel, organizationId);
    auto submitting = submit(std::move(request), operation);
    co_await submitting;
}

// All images go into one request and so become one import with one id to follow.
QCoro::Task<> SongImportNotifier::createImageImport(QList<ImportFile> images,
                                                    std::optional<qint64> organizationId)
{
    if (state().isRunning())
        co_return;
    const int operation = beginSubmission();
    auto request = repository()->createImageImport(std::move(images), *m_cancel, organizationId);
    auto submitting = submit(std::move(request), operation);
    co_await submitting;
}

// The text is passed on as it was given; nothing is trimmed or checked for emptiness here.
QCoro::Task<> SongImportNotifier::createTextImport(QString text,
                                                   std::optional<qint64> organizationId)
{
    if (state().isRunning())
        co_return;
    const int operation = beginSubmission();
    auto request = repository()->createTextImport(std::move(text), *m_cancel, organizationId);
    auto submitting = submit(std::move(request), operation);
    co_await submitting;
}

// Works on the id still held from an ended import. Clearing the detail lets the first poll of the
// new run be taken as it comes, whatever progress the earlier run had reached.
QCoro::Task<> SongImportNotifier::retry()
{
    const std::optional<qint64> id = state().currentImportId();
    if (!id || state().isRunning())
        co_return;
    const int operation = startOperation();
    // The summary and the skipped entries stay until the reply.
    setState(state().copyWith(
        {.status = SongImportUiStatus::submitting, .clearDetail = true, .clearError = true}));
    auto request = repository()->retryImport(*id, *m_cancel);
    auto submitting = submit(std::move(request), operation);
    co_await submitting;
}

void SongImportNotifier::reset()
{
    // Stopping the timer prevents new polls, and raising the number disarms those in flight.
    // Without the second step a late reply could bring a followed import back into the idle state.
    stopPollTimer();
    // Replies still in flight become stale; their requests are left to finish.
    ++m_operation;
    setState(SongImportState{});
}

// Takes over a request that is already built, waits for it and goes on to polling. Exceptions are
// kept in failure, so a stale operation is dropped in the same way whether it succeeded or failed.
QCoro::Task<> SongImportNotifier::submit(QCoro::Task<SongImportResponse> request, int operation)
{
    auto alive = aliveGuard();
    std::optional<SongImportResponse> reply;
    std::exception_ptr failure;
    try {
        reply = co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || m_operation != operation)
        co_return;
    if (failure) {
        setState(SongImportState{.status = SongImportUiStatus::failed,
                                 .error = failureMessage(failure)});
        co_return;
    }
    // The import is stored before the first poll because poll looks for its id in the state to
    // decide whether a failed request may be passed over.
    setState(state().copyWith(
        {.status = SongImportUiStatus::polling, .import = *reply, .clearError = true}));
    const qint64 id = reply->id();
    auto first = poll(id, operation);
    co_await first;
    // The first poll may already have met an end, or a reset may have come during it; the timer
    // starts only if neither happened.
    if (alive && m_operation == operation && state().isRunning())
        startPollTimer(id, operation);
}

void SongImportNotifier::startPollTimer(qint64 importId, int operation)
{
    stopPollTimer();
    // A tick does not wait for the previous poll: the operation number and the merge keep
    // late replies from undoing newer ones.
    m_pollTimer->start(
        1s, [this, importId, operation] { runDetached(poll(importId, operation)); }, true);
}

void SongImportNotifier::stopPollTimer()
{
    m_pollTimer->stop();
}

// Handles one reading of the job. The checks after the wait run from the widest to the narrowest:
// the holder still exists, the operation is still current, the import has not ended yet.
QCoro::Task<> SongImportNotifier::poll(qint64 importId, int operation)
{
    auto alive = aliveGuard();
    std::optional<SongImportDetailResponse> fetched;
    std::exception_ptr failure;
    try {
        auto request = repository()->getImport(importId, m_cancel);
        fetched = co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || m_operation != operation)
        co_return;
    // Polls overlap: an end one of them already handled is neither handled again nor undone.
    if (!state().isRunning())
        co_return;
    if (failure) {
        // A passing failure, such as a 500, keeps the status at polling and only shows its
        // message. A 404 or 403 ends the import as failed.
        const bool following = state().import && state().import->id() == importId;
        if (following && !endsFollowing(failure)) {
            // The poll goes on; the next good reply clears the message.
            setState(state().copyWith(
                {.status = SongImportUiStatus::polling, .error = failureMessage(failure)}));
            co_return;
        }
        stopPollTimer();
        setState(state().copyWith(
            {.status = SongImportUiStatus::failed, .error = failureMessage(failure)}));
        co_return;
    }
    // State holds the merged detail, so an overlapping reply with less progress changes neither
    // the import nor the detail.
    const SongImportDetailResponse merged = nonRegressiveDetail(*fetched, state().detail);
    setState(state().copyWith({.import = merged, .detail = merged, .clearError = true}));
    // The status of this reply decides what happens next. A fetched end is never replaced in the
    // merge, so the stored detail agrees with it.
    switch (fetched->status()) {
    case SongImportStatus::completed:
    case SongImportStatus::completedWithErrors:
        // The completed status is set last: whoever reacts to it does so after the lists were
        // invalidated and the songs to review were handed over.
        stopPollTimer();
        refreshSongLists();
        recordEnding(*fetched);
        ref().invalidate(songImportHistoryProvider);
        setState(state().copyWith(
            {.status = SongImportUiStatus::completed, .skipped = fetched->skippedZipEntries()}));
        break;
    case SongImportStatus::failed: {
        stopPollTimer();
        ref().invalidate(songImportHistoryProvider);
        // A failed import can still have produced songs, so its results are recorded for review as
        // well.
        recordEnding(*fetched);
        const ApiErrorMessage message =
            buildImportFailureMessage(fetched->firstFailureCode(), fetched->firstFailureMessage());
        setState(state().copyWith({.status = SongImportUiStatus::failed,
                                   .skipped = fetched->skippedZipEntries(),
                                   .error = message.translated(appTextLookup())}));
        break;
    }
    default:
        setState(state().copyWith(
            {.status = SongImportUiStatus::polling, .skipped = fetched->skippedZipEntries()}));
    }
}

// Which lists the new songs belong to is not worked out here, so the two families are invalidated
// whole, for all their arguments.
void SongImportNotifier::refreshSongLists()
{
    ProviderContainer &container = ref().container();
    container.invalidate(recentlyOpenedSongsPageProvider);
    container.invalidate(recentlyOpenedSongsApiProvider);
    container.invalidateFamily(&pagedSongsProvider);
    container.invalidateFamily(&songApiProvider);
}

// Records an issue only if there is something to act on: two songs to review, or one failed item,
// is enough, while no review and no failure leaves no trace.
void SongImportNotifier::recordEnding(const SongImportDetailResponse &detail)
{
    OrderedIds review;
    for (const SongImportResultItem &result : detail.results()) {
        if (result.needsReview())
            review.add(result.songId());
    }
    if (review.isEmpty() && detail.failedItemsCount() == 0)
        return;
    // A missing or blank file name, as an import of typed text may have, is replaced by the name
    // of the import's kind.
    const QString file = detail.sourceFilename().value_or(QString()).trimmed();
    const QString name = file.isEmpty() ? songImportKindName(detail.kind()) : file;
    ref()
        .notifier(importedSongsProvider)
        .trackImportIssue(detail.id(), name, review.values(), detail.failedItemsCount());
}

QString SongImportNotifier::failureMessage(std::exception_ptr failure) const
{
    return buildApiErrorMessage(failure, Tr::t(u"song_import.failed"_s), appTextLookup());
}

QString SongImportNotifier::statusName() const
{
    switch (state().status) {
    case SongImportUiStatus::idle:
        return u"idle"_s;
    case SongImportUiStatus::submitting:
        return u"submitting"_s;
    case SongImportUiStatus::polling:
        return u"polling"_s;
    case SongImportUiStatus::completed:
        return u"completed"_s;
    case SongImportUiStatus::failed:
        return u"failed"_s;
    }
    // The switch has no default, so a compiler can warn when a status is added; this line only
    // serves a value outside the enumerators.
    return u"idle"_s;
}

// Without an import the QVariant is invalid, which QML sees as undefined and can tell from an id.
QVariant SongImportNotifier::importId() const
{
    const std::optional<qint64> id = state().currentImportId();
    return id ? QVariant(*id) : QVariant();
}

// The detail comes first because it carries the merged progress. The summary serves between the
// submission's reply and the first detail, and 0 before that.
double SongImportNotifier::progress() const
{
    if (state().detail)
        return state().detail->displayProgress();
    return state().import ? state().import->displayProgress() : 0.0;
}

const NotifierProvider<SongImportNotifier> songImportProvider{u"songImportProvider"_s};

} // namespace melodeck
