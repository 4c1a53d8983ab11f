#pragma once

#include "features/song_import/domain/import_review_batch.h"
#include "features/song_import/domain/ordered_ids.h"
#include "models/api/song_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The account's imported songs: which carry the new-import label, which await review, the
// review batches per import, the import under review and the songs-tab request counter.
struct ImportedSongsState
{
    // Songs of the imports shown since the last load and not opened since; memory only.
    OrderedIds highlightedSongIds;
    // Songs that await review anywhere in the library; stored per account.
    OrderedIds reviewSongIds;
    // Each increment asks the main screen to show the songs tab.
    int songsTabRequest = 0;
    // The organisation of the imported songs shown last; none: the personal library.
    std::optional<qint64> organizationId;
    std::optional<qint64> activeReviewImportId;
    std::optional<QString> activeReviewImportName;
    QList<SongResponse> activeReviewSongs;
    // Open review work per import; stored per account.
    ImportReviewBatches reviewBatches;

    bool hasActiveReview() const { return activeReviewImportId.has_value(); }
    // Drops the active review (id, name and songs).
    void clearActiveReview()
    {
        activeReviewImportId.reset();
        activeReviewImportName.reset();
        activeReviewSongs.clear();
    }
};

} // namespace melodeck
