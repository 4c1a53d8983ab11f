/*
 * Stateless rules behind the import lists: filter names and matching, header counts, row colour
 * and label, layout breakpoints and the paging trigger. importHistoryFilterMatches() with the
 * active filter is the shared test for a running import: the counts here use it, and so does the
 * history screen when it decides whether to refresh.
 */
#include "features/song_import/presentation/import_workspace_rules.h"

#include "features/song_import/presentation/import_status_badge.h"
#include "features/song_import/presentation/import_status_texts.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ImportHistoryFilter importHistoryFilterFromName(const QString &name)
{
    if (name == "active"_L1)
        return ImportHistoryFilter::active;
    if (name == "needsReview"_L1)
        return ImportHistoryFilter::needsReview;
    if (name == "completed"_L1)
        return ImportHistoryFilter::completed;
    return ImportHistoryFilter::all;
}

QString importHistoryFilterName(ImportHistoryFilter filter)
{
    switch (filter) {
    case ImportHistoryFilter::active:
        return u"active"_s;
    case ImportHistoryFilter::needsReview:
        return u"needsReview"_s;
    case ImportHistoryFilter::completed:
        return u"completed"_s;
    case ImportHistoryFilter::all:
        break;
    }
    return u"all"_s;
}

bool importHistoryFilterMatches(ImportHistoryFilter filter, SongImportStatus status)
{
    switch (filter) {
    case ImportHistoryFilter::all:
        return true;
    case ImportHistoryFilter::active:
        return status == SongImportStatus::pending || status == SongImportStatus::processing;
    case ImportHistoryFilter::needsReview:
        // Failed imports match this filter but stay out of ImportWorkspaceCounts::review. Two
        // imports completed with errors and one failed give three matches here and a review count
        // of 2.
        return status == SongImportStatus::completedWithErrors ||
               status == SongImportStatus::failed;
    case ImportHistoryFilter::completed:
        return status == SongImportStatus::completed;
    }
    // Reached only with a value outside the enum, as each case above returns.
    return false;
}

ImportWorkspaceCounts importWorkspaceCounts(const QList<SongImportResponse> &imports)
{
    ImportWorkspaceCounts counts;
    counts.recent = static_cast<int>(imports.size());
    for (const SongImportResponse &import : imports) {
        if (importHistoryFilterMatches(ImportHistoryFilter::active, import.status()))
            ++counts.active;
        if (import.status() == SongImportStatus::completedWithErrors)
            ++counts.review;
    }
    return counts;
}

QRgb importWorkspaceStatusColor(SongImportStatus status)
{
    switch (status) {
    case SongImportStatus::pending:
    case SongImportStatus::completedWithErrors:
        return importColors::amber;
    case SongImportStatus::processing:
        return importColors::violet;
    case SongImportStatus::completed:
        return importColors::green;
    case SongImportStatus::failed:
        break;
    }
    return importColors::red;
}

QString importWorkspaceStatusLabel(const SongImportResponse &import)
{
    return Tr::t(importStatusKey(import, ImportStatusSurface::workspace));
}

ImportHistoryLayout importHistoryLayout(double availableWidth, double shortestSide)
{
    // Widest first, and the first match wins: a width of 800 misses 900 and gets the 276 panel.
    // Below 760 the shortest side decides: 700 wide with a shortest side of 600 keeps a 232 panel
    // with the tighter gap, while 599 stacks the filters, where a panel width of 0 goes with
    // `stacked`.
    if (availableWidth >= 900)
        return {false, 320, 18};
    if (availableWidth >= 760)
        return {false, 276, 18};
    if (shortestSide >= 600)
        return {false, 232, 14};
    return {true, 0, 18};
}

bool shouldLoadNextImportPage(double offset, double maxExtent, bool hasMore, bool loading)
{
    // With a maxExtent of 2000 the next page is due from offset 1500. Below 500 the threshold is
    // negative, so a short list qualifies at offset 0 without scrolling. `loading` keeps the
    // stream of scroll events from asking again while a page is on its way.
    return offset >= maxExtent - 500 && hasMore && !loading;
}

} // namespace melodeck
