/*
 * Guides the copy of one songbook through choosing a target, loading a preview, settling the
 * conflicts and committing. The state struct derives its song lists from the preview on each call,
 * and the notifier changes the state by editing a copy and publishing it with setState. Selecting
 * a target comes first, since loadPreview returns nothing without a complete one, and commit
 * throws unless target, preview and decisions are all in place. A successful commit also
 * invalidates the providers that list songbooks and songs.
 */
#include "features/library/songbook_copy_notifier.h"

#include "features/library/copy_review_rows.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_repository.h"
#include "features/library/songbooks_notifier.h"
#include "registry/provider_errors.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Both organization kinds need a target id; the personal library is the one target without.
bool needsOrganization(SongbookCopyTargetType type)
{
    return type != SongbookCopyTargetType::personal;
}

} // namespace

bool SongbookCopyState::hasConflicts() const
{
    return !conflictSongs().isEmpty();
}

QList<SongbookCopySongPreview> SongbookCopyState::conflictSongs() const
{
    // Stays empty without a preview. This list and automaticCopySongs split the preview between
    // them: a song is here when it has at least one conflict and there when it has none.
    QList<SongbookCopySongPreview> songs;
    if (preview) {
        for (const auto &song : preview->songs()) {
            if (!song.conflicts().isEmpty())
                songs.append(song);
        }
    }
    return songs;
}

QList<SongbookCopySongPreview> SongbookCopyState::automaticCopySongs() const
{
    QList<SongbookCopySongPreview> songs;
    if (preview) {
        for (const auto &song : preview->songs()) {
            if (song.conflicts().isEmpty())
                songs.append(song);
        }
    }
    return songs;
}

QList<SongbookCopySongPreview> SongbookCopyState::conflictSongsForReview() const
{
    // Two lists keep the preview order within each group: with songs 1, 2 and 3 in conflict and
    // just 2 undecided, the result is 2, 1, 3.
    QList<SongbookCopySongPreview> open;
    QList<SongbookCopySongPreview> decided;
    for (const auto &song : conflictSongs()) {
        if (copySongNeedsDecision(resolutionsBySourceSongId, song.sourceSongId()))
            open.append(song);
        else
            decided.append(song);
    }
    return open + decided;
}

bool SongbookCopyState::canCommit() const
{
    // The target type is checked before it is dereferenced below. The preview is not looked at
    // here, which is why commit tests for it separately.
    if (!targetType)
        return false;
    if (needsOrganization(*targetType) && !targetOrganizationId)
        return false;
    return conflictsResolved();
}

SongbookCopyNotifier::SongbookCopyNotifier(Ref &ref, qint64 sourceSongbookId)
    : CopyReviewNotifier(ref), m_sourceSongbookId(sourceSongbookId)
{
}

QString SongbookCopyNotifier::sourceSongbookTitle() const
{
    // Empty until a preview is loaded, because the title comes from the preview itself.
    return state().preview ? state().preview->sourceSongbookTitle() : QString();
}

QString SongbookCopyNotifier::targetSongbookTitle() const
{
    return state().preview ? state().preview->targetSongbookTitle() : QString();
}

QVariantList SongbookCopyNotifier::conflictSongsForReview() const
{
    return copyReviewRows(state().conflictSongsForReview(), state().resolutionsBySourceSongId);
}

QVariantList SongbookCopyNotifier::automaticCopySongs() const
{
    return copyReviewRows(state().automaticCopySongs(), state().resolutionsBySourceSongId);
}

void SongbookCopyNotifier::selectTarget(SongbookCopyTargetType type,
                                        std::optional<qint64> organizationId)
{
    // The type, the organization and the dropped preview are published in one step, so no listener
    // sees a preview that was made for the previous target.
    SongbookCopyState next = state();
    next.targetType = type;
    next.targetOrganizationId = organizationId;
    dropPreview(next);
    setState(std::move(next));
}

void SongbookCopyNotifier::selectTargetOrganization(qint64 organizationId)
{
    selectTarget(SongbookCopyTargetType::organization, organizationId);
}

void SongbookCopyNotifier::selectCrossOrganizationTarget(qint64 organizationId)
{
    selectTarget(SongbookCopyTargetType::crossOrganization, organizationId);
}

void SongbookCopyNotifier::selectPersonalTarget()
{
    // Passing no id clears the organization of an earlier selection.
    selectTarget(SongbookCopyTargetType::personal, std::nullopt);
}

QCoro::Task<std::optional<SongbookCopyPreviewData>> SongbookCopyNotifier::loadPreview()
{
    // Copied before the first wait, so the request uses the target as it was when loading began.
    // An incomplete target returns before beginPreviewLoad, and the check also guards the
    // dereferences of organizationId in the switch.
    const auto type = state().targetType;
    const auto organizationId = state().targetOrganizationId;
    if (!type || (needsOrganization(*type) && !organizationId))
        co_return std::nullopt;
    beginPreviewLoad();
    auto repository = ref().read(songbookRepositoryProvider);
    std::exception_ptr failure;
    SongbookCopyPreviewData preview;
    try {
        switch (*type) {
        case SongbookCopyTargetType::crossOrganization:
            preview = co_await repository->previewCopyCrossOrganization(m_sourceSongbookId,
                                                                        *organizationId);
            break;
        case SongbookCopyTargetType::personal:
            preview = co_await repository->previewCopyToPersonal(m_sourceSongbookId);
            break;
        case SongbookCopyTargetType::organization:
            preview =
                co_await repository->previewCopyToOrganization(m_sourceSongbookId, *organizationId);
            break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        fail(&SongbookCopyState::isPreviewLoading, failure);
    previewLoaded(preview);
    co_return preview;
}

void SongbookCopyNotifier::chooseOverwriteMode(qint64 sourceSongId)
{
    const auto current = state().resolutionOf(sourceSongId);
    // Choosing the mode again keeps a candidate that was already picked. Otherwise the decision
    // becomes an overwrite without a song id, which chooseOverwrite fills in.
    if (current.resolution() == SongCopyResolution::overwrite && current.overwriteSongId())
        return;
    decide(sourceSongId, current.copyWith(SongCopyResolution::overwrite, std::nullopt, true));
}

void SongbookCopyNotifier::chooseNewCopyForAllConflicts()
{
    if (!state().preview)
        return;
    // The decisions are collected in one copy and published once, not once per song. Songs without
    // conflicts keep their entries as they are.
    SongbookCopyState next = state();
    for (const auto &song : state().conflictSongs()) {
        next.resolutionsBySourceSongId.insert(song.sourceSongId(),
                                              newCopyDecision(next, song.sourceSongId()));
    }
    next.error.reset();
    setState(std::move(next));
}

void SongbookCopyNotifier::chooseOverwriteForAllConflicts()
{
    if (!state().preview)
        return;
    SongbookCopyState next = state();
    for (const auto &song : state().conflictSongs()) {
        const auto current = next.resolutionOf(song.sourceSongId());
        std::optional<qint64> pick;
        // A single candidate is taken whatever was decided before. With several, an earlier pick
        // survives only if it is still among them: for candidates 7 and 9, a pick of 9 stays,
        // while a pick of 12 or none leaves the song in overwrite mode without an id.
        if (song.conflicts().size() == 1) {
            pick = song.conflicts().first().songId();
        } else if (current.resolution() == SongCopyResolution::overwrite &&
                   current.overwriteSongId()) {
            for (const auto &candidate : song.conflicts()) {
                if (candidate.songId() == *current.overwriteSongId())
                    pick = candidate.songId();
            }
        }
        next.resolutionsBySourceSongId.insert(
            song.sourceSongId(), current.copyWith(SongCopyResolution::overwrite, pick, !pick));
    }
    next.error.reset();
    setState(std::move(next));
}

QCoro::Task<SongbookResponse> SongbookCopyNotifier::commit()
{
    // A copy of the state, not a reference: the checks, the payload and the target all come from
    // it, so changes made during the wait do not affect this request. The three checks run before
    // beginCommit, so a refused call does not mark a commit as started.
    const SongbookCopyState start = state();
    if (!start.targetType || !start.preview)
        throw ProgrammingError("Missing copy target or preview state.");
    if (needsOrganization(*start.targetType) && !start.targetOrganizationId)
        throw ProgrammingError("Missing target organization.");
    if (!start.canCommit())
        throw ProgrammingError("Resolve all song conflicts before copying.");
    beginCommit();
    const auto payload = start.commitPayload();
    auto repository = ref().read(songbookRepositoryProvider);
    std::exception_ptr failure;
    SongbookResponse songbook;
    try {
        switch (*start.targetType) {
        case SongbookCopyTargetType::crossOrganization:
            songbook = co_await repository->copyCrossOrganization(m_sourceSongbookId, payload,
                                                                  *start.targetOrganizationId);
            break;
        case SongbookCopyTargetType::personal:
            songbook = co_await repository->copyToPersonal(m_sourceSongbookId, payload);
            break;
        case SongbookCopyTargetType::organization:
            songbook = co_await repository->copyToOrganization(m_sourceSongbookId, payload,
                                                               *start.targetOrganizationId);
            break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs only after success, since a failed copy gives no reason to reload the lists. The family
    // call takes no key, so it is not limited to the song list of one filter.
    if (!failure) {
        ProviderContainer &container = ref().container();
        container.invalidate(songbooksApiProvider);
        container.invalidate(allAccessibleSongbooksProvider);
        container.invalidate(recentlyVisitedSongbooksProvider);
        container.invalidateFamily(&pagedSongsProvider);
        // The recently opened list reads its page provider, which would keep the old page.
        container.invalidate(recentlyOpenedSongsPageProvider);
        container.invalidate(recentlyOpenedSongsApiProvider);
    }
    if (failure)
        fail(&SongbookCopyState::isCommitLoading, failure);
    commitDone();
    co_return songbook;
}

// The family key is the source songbook id that the constructor takes.
const NotifierFamily<qint64, SongbookCopyNotifier> songbookCopyNotifierProvider =
    makeNotifierFamily<qint64, SongbookCopyNotifier>(u"songbookCopyNotifierProvider"_s, false);

} // namespace melodeck
