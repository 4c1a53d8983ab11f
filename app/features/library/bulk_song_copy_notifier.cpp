/*
 * Keeps the state of one bulk copy: source songs and target, then the preview with the user's
 * resolutions, then the commit. start must come first, loadPreview fills the preview, and commit
 * refuses to run without it or with conflicts still open. Both requests are framed by a begin step
 * and a done step, with fail taking over on an error.
 */
#include "features/library/bulk_song_copy_notifier.h"

#include "features/library/copy_review_rows.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_repository.h"
#include "registry/provider_errors.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool BulkSongCopyState::canCommit() const
{
    return target && !sourceSongIds.isEmpty() && conflictsResolved();
}

BulkSongCopyNotifier::BulkSongCopyNotifier(Ref &ref) : CopyReviewNotifier(ref) {}

QVariantList BulkSongCopyNotifier::songs() const
{
    return state().preview
               ? copyReviewRows(state().preview->songs(), state().resolutionsBySourceSongId)
               : QVariantList();
}

int BulkSongCopyNotifier::conflictCount() const
{
    if (!state().preview)
        return 0;
    const auto &songs = state().preview->songs();
    // Counts songs rather than conflicts: one song that meets three existing ones adds 1.
    return int(std::count_if(songs.cbegin(), songs.cend(), [](const BulkSongCopySongPreview &song) {
        return !song.conflicts().isEmpty();
    }));
}

QVariant BulkSongCopyNotifier::targetOrganizationId() const
{
    const auto &target = state().target;
    // A personal target, or none yet, gives an invalid QVariant, which QML sees as undefined
    // rather than as an id of 0.
    if (!target || target->type() != SongCopyTargetType::organization || !target->organizationId())
        return QVariant();
    return QVariant(*target->organizationId());
}

void BulkSongCopyNotifier::start(QList<qint64> sourceSongIds, SongCopyTarget target)
{
    BulkSongCopyState next = state();
    next.sourceSongIds = std::move(sourceSongIds);
    next.target = target;
    // A preview describes the previous songs and target, so it is dropped in the same update that
    // replaces them.
    dropPreview(next);
    setState(std::move(next));
}

QCoro::Task<std::optional<BulkSongCopyPreviewResponse>> BulkSongCopyNotifier::loadPreview()
{
    // Copied before the wait, so the request keeps its own arguments even if start is called
    // meanwhile.
    const auto target = state().target;
    const auto ids = state().sourceSongIds;
    if (!target || ids.isEmpty())
        co_return std::nullopt;
    beginPreviewLoad();
    std::exception_ptr failure;
    BulkSongCopyPreviewResponse preview;
    try {
        preview = co_await ref().read(songRepositoryProvider)->previewBulkCopySongs(ids, *target);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        fail(&BulkSongCopyState::isPreviewLoading, failure);
    previewLoaded(preview);
    co_return preview;
}

QCoro::Task<QList<SongResponse>> BulkSongCopyNotifier::commit()
{
    // Checks and payload use this one snapshot, so what was validated is what gets sent. Both
    // errors are thrown before beginCommit, leaving the loading state untouched.
    const BulkSongCopyState start = state();
    if (!start.target || !start.preview || start.sourceSongIds.isEmpty())
        throw ProgrammingError("Missing copy target or preview state.");
    if (!start.canCommit())
        throw ProgrammingError("Resolve all song conflicts before copying.");
    beginCommit();
    std::exception_ptr failure;
    QList<SongResponse> songs;
    try {
        songs = co_await ref()
                    .read(songRepositoryProvider)
                    ->commitBulkCopySongs(start.commitPayload(), *start.target);
        // Inside the try, so an error while spreading the new songs is handled as a failed commit
        // as well, and commitDone comes only after both steps.
        propagateSongsCopied(ref().container(), songs);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        fail(&BulkSongCopyState::isCommitLoading, failure);
    commitDone();
    co_return songs;
}

const NotifierProvider<BulkSongCopyNotifier> bulkSongCopyNotifierProvider{
    u"bulkSongCopyNotifierProvider"_s};

} // namespace melodeck
