/*
 * Lays a set of changes over a copy of the state, and answers questions about the run from the
 * detail and the summary.
 */
#include "features/song_import/application/song_import_state.h"

namespace melodeck {

SongImportState SongImportState::copyWith(Changes changes) const
{
    SongImportState next = *this;
    // An unset field in the changes means "keep", so an empty optional cannot clear anything; the
    // clear flags do that for detail and error.
    if (changes.status)
        next.status = *changes.status;
    if (changes.import)
        next.import = std::move(changes.import);
    if (changes.clearDetail)
        next.detail.reset();
    else if (changes.detail)
        next.detail = std::move(changes.detail);
    if (changes.skipped)
        next.skipped = std::move(*changes.skipped);
    if (changes.clearError)
        next.error.reset();
    else if (changes.error)
        next.error = std::move(changes.error);
    return next;
}

bool SongImportState::isZipSession() const
{
    // One sign is enough: a non-empty skipped list makes this true even with no detail or summary
    // held.
    return (detail && detail->kind() == SongImportKind::zipArchive) ||
           (import && import->kind() == SongImportKind::zipArchive) || !skipped.isEmpty();
}

QList<SongImportItemResponse> SongImportState::failedItems() const
{
    return detail ? detail->failedItems() : QList<SongImportItemResponse>();
}

std::optional<qint64> SongImportState::currentImportId() const
{
    if (detail)
        return detail->id();
    if (import)
        return import->id();
    return std::nullopt;
}

} // namespace melodeck
