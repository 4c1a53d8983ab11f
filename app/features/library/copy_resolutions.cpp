/*
 * Works out the decision for each previewed song of a copy, from the defaults to the list sent on
 * commit. CopyReviewNotifier stores the defaults when a preview arrives and overwrites entries as
 * the user decides; the checks and the payload then read that map against the preview. A song
 * without an entry is unresolved for the check but a new copy for the payload.
 */
#include "features/library/copy_resolutions.h"

namespace melodeck {

namespace {

BulkSongCopyResolutionInput newCopyOf(qint64 sourceSongId)
{
    // Sets only the source song and relies on the model's defaults for the rest.
    return BulkSongCopyResolutionInput({.sourceSongId = sourceSongId});
}

} // namespace

CopyResolutions defaultCopyResolutions(const QList<BulkSongCopySongPreview> &songs)
{
    CopyResolutions resolutions;
    for (const auto &song : songs)
        resolutions.insert(song.sourceSongId(), newCopyOf(song.sourceSongId()));
    return resolutions;
}

BulkSongCopyResolutionInput copyResolutionOf(const CopyResolutions &resolutions,
                                             qint64 sourceSongId)
{
    return resolutions.value(sourceSongId).value_or(newCopyOf(sourceSongId));
}

bool copySongNeedsDecision(const CopyResolutions &resolutions, qint64 sourceSongId)
{
    // Yields an empty optional for a song without an entry, which counts as undecided.
    const auto resolution = resolutions.value(sourceSongId);
    return !resolution || (resolution->resolution() == SongCopyResolution::overwrite &&
                           !resolution->overwriteSongId());
}

bool copyConflictsResolved(const QList<BulkSongCopySongPreview> &songs,
                           const CopyResolutions &resolutions)
{
    for (const auto &song : songs) {
        // Songs without conflicts are skipped, whatever is stored for them. Since the defaults are
        // complete decisions, a freshly loaded preview already passes.
        if (!song.conflicts().isEmpty() && copySongNeedsDecision(resolutions, song.sourceSongId()))
            return false;
    }
    return true;
}

QList<BulkSongCopyResolutionInput> copyCommitPayload(const QList<BulkSongCopySongPreview> &songs,
                                                     const CopyResolutions &resolutions)
{
    QList<BulkSongCopyResolutionInput> payload;
    // Driven by the preview, so stored decisions for other songs are left out. For previewed songs
    // 8 and 3 with only an overwrite of 12 stored for 3, the payload is a new copy of 8, then that
    // overwrite.
    for (const auto &song : songs)
        payload.append(copyResolutionOf(resolutions, song.sourceSongId()));
    return payload;
}

} // namespace melodeck
