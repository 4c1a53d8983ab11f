#include "features/library/bulk_song_copy_notifier.h"

#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/copy_review_rows.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_repository.h"
#include "localization/translator.h"
#include "registry/provider_errors.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool BulkSongCopyState::canCommit() const
{
    return target && preview && !sourceSongIds.isEmpty() &&
           copyConflictsResolved(preview->songs(), resolutionsBySourceSongId);
}

QList<BulkSongCopyResolutionInput> BulkSongCopyState::commitPayload() const
{
    return preview ? copyCommitPayload(preview->songs(), resolutionsBySourceSongId)
                   : QList<BulkSongCopyResolutionInput>();
}

BulkSongCopyResolutionInput BulkSongCopyState::resolutionOf(qint64 sourceSongId) const
{
    return copyResolutionOf(resolutionsBySourceSongId, sourceSongId);
}

BulkSongCopyNotifier::BulkSongCopyNotifier(Ref &ref) : Notifier<BulkSongCopyState>(ref, {}) {}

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
    return int(std::count_if(songs.cbegin(), songs.cend(), [](const BulkSongCopySongPreview &song) {
        return !song.conflicts().isEmpty();
    }));
}

QVariant BulkSongCopyNotifier::targetOrganizationId() const
{
    const auto &target = state().target;
    if (!target || target->type() != SongCopyTargetType::organization || !target->organizationId())
        return QVariant();
    return QVariant(*target->organizationId());
}

void BulkSongCopyNotifier::start(QList<qint64> sourceSongIds, SongCopyTarget target)
{
    BulkSongCopyState next = state();
    next.sourceSongIds = std::move(sourceSongIds);
    next.target = target;
    next.preview.reset();
    next.resolutionsBySourceSongId = {};
    next.error.reset();
    setState(std::move(next));
}

QCoro::Task<std::optional<BulkSongCopyPreviewResponse>> BulkSongCopyNotifier::loadPreview()
{
    const auto target = state().target;
    const auto ids = state().sourceSongIds;
    if (!target || ids.isEmpty())
        co_return std::nullopt;
    {
        BulkSongCopyState next = state();
        next.isPreviewLoading = true;
        next.preview.reset();
        next.resolutionsBySourceSongId = {};
        next.error.reset();
        setState(std::move(next));
    }
    std::exception_ptr failure;
    BulkSongCopyPreviewResponse preview;
    try {
        preview = co_await ref().read(songRepositoryProvider)->previewBulkCopySongs(ids, *target);
    } catch (...) {
        failure = std::current_exception();
    }
    BulkSongCopyState next = state();
    next.isPreviewLoading = false;
    if (failure) {
        next.error = buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), appTextLookup());
        setState(std::move(next));
        std::rethrow_exception(failure);
    }
    next.preview = preview;
    next.resolutionsBySourceSongId = defaultCopyResolutions(preview.songs());
    setState(std::move(next));
    co_return preview;
}

void BulkSongCopyNotifier::decide(qint64 sourceSongId, BulkSongCopyResolutionInput resolution)
{
    BulkSongCopyState next = state();
    next.resolutionsBySourceSongId.insert(sourceSongId, std::move(resolution));
    next.error.reset();
    setState(std::move(next));
}

void BulkSongCopyNotifier::chooseNewCopy(qint64 sourceSongId)
{
    decide(sourceSongId, state()
                             .resolutionOf(sourceSongId)
                             .copyWith(SongCopyResolution::newCopy, std::nullopt, true));
}

void BulkSongCopyNotifier::chooseOverwrite(qint64 sourceSongId, qint64 overwriteSongId)
{
    decide(sourceSongId, state()
                             .resolutionOf(sourceSongId)
                             .copyWith(SongCopyResolution::overwrite, overwriteSongId));
}

QCoro::Task<QList<SongResponse>> BulkSongCopyNotifier::commit()
{
    const BulkSongCopyState start = state();
    if (!start.target || !start.preview || start.sourceSongIds.isEmpty())
        throw ProgrammingError("Missing copy target or preview state.");
    if (!start.canCommit())
        throw ProgrammingError("Resolve all song conflicts before copying.");
    {
        BulkSongCopyState next = state();
        next.isCommitLoading = true;
        next.error.reset();
        setState(std::move(next));
    }
    std::exception_ptr failure;
    QList<SongResponse> songs;
    try {
        songs = co_await ref()
                    .read(songRepositoryProvider)
                    ->commitBulkCopySongs(start.commitPayload(), *start.target);
        propagateSongsCopied(ref().container(), songs);
    } catch (...) {
        failure = std::current_exception();
    }
    BulkSongCopyState next = state();
    next.isCommitLoading = false;
    if (failure) {
        next.error = buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), appTextLookup());
        setState(std::move(next));
        std::rethrow_exception(failure);
    }
    setState(std::move(next));
    co_return songs;
}

void BulkSongCopyNotifier::reset()
{
    setState({});
}

const NotifierProvider<BulkSongCopyNotifier> bulkSongCopyNotifierProvider{
    u"bulkSongCopyNotifierProvider"_s};

} // namespace melodeck
