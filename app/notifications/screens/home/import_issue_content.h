#pragma once

#include <QString>

#include <optional>

namespace melodeck {

class ImportReviewBatch;
class SongImportDetailResponse;

// What the digest's import issue card says of one import.
struct ImportIssueContent
{
    QString actionLabel;
    QString description;
    int failedItemCount = 0;
    bool hasLoadedDetails = false;
    int importedSongCount = 0;
    int reviewSongCount = 0;
    int skippedItemCount = 0;
    QString title;

    bool operator==(const ImportIssueContent &) const = default;
};

// The generic texts, without counts: no import, or its details loading or failed.
ImportIssueContent genericImportIssueContent();
// From the loaded details and the import's review batch, if any: the import's title (its
// file's name, else its kind) and its creation time in local time.
ImportIssueContent importIssueContent(const SongImportDetailResponse &detail,
                                      const ImportReviewBatch *batch);

} // namespace melodeck
