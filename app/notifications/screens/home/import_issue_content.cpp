/*
 * Fills the import issue card's content either with fixed texts or from one import's details;
 * hasLoadedDetails tells the caller which, and so whether the counts mean anything.
 */
#include "notifications/screens/home/import_issue_content.h"

#include "features/song_import/domain/import_review_batch.h"
#include "features/song_import/domain/song_import_response.h"
#include "features/song_import/presentation/import_history_rules.h"
#include "localization/translator.h"
#include "notifications/presentation/home_attention_cards.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

ImportIssueContent genericImportIssueContent()
{
    ImportIssueContent content;
    content.title = Tr::t(u"dashboard.attention_import_title"_s);
    content.description = Tr::t(u"dashboard.attention_import_desc"_s);
    content.actionLabel = Tr::t(u"dashboard.attention_import_action"_s);
    return content;
}

ImportIssueContent importIssueContent(const SongImportDetailResponse &detail,
                                      const ImportReviewBatch *batch)
{
    int review = 0;
    // The batch, when there is one, decides the count even if it has no pending song left; the
    // details' results are not asked then.
    if (batch) {
        review = int(batch->pendingSongIds().size());
    } else {
        // A set, because several results can name the same song: songs 4, 4 and 9 needing review
        // count as 2.
        QSet<qint64> pending;
        for (const SongImportResultItem &result : detail.results()) {
            if (result.needsReview())
                pending.insert(result.songId());
        }
        review = int(pending.size());
    }
    ImportIssueContent content;
    content.reviewSongCount = review;
    content.title = importDisplayTitle(detail);
    content.description = importDateLine(detail);
    // The label depends on the review count, so the count has to be settled first.
    content.actionLabel = Tr::t(importIssueActionLabelKey(review));
    content.importedSongCount = int(detail.songsCreatedCount());
    content.failedItemCount = int(detail.failedItemsCount());
    content.skippedItemCount = int(detail.skippedZipEntries().size());
    content.hasLoadedDetails = true;
    return content;
}

} // namespace melodeck
