#pragma once

#include "features/song_import/domain/song_import_response.h"

#include <QList>
#include <QRgb>
#include <QString>

namespace melodeck {

// The history feed's filter, in this order.
enum class ImportHistoryFilter { all, active, needsReview, completed };

// "all", "active", "needsReview", "completed"; anything else is all.
ImportHistoryFilter importHistoryFilterFromName(const QString &name);
QString importHistoryFilterName(ImportHistoryFilter filter);
bool importHistoryFilterMatches(ImportHistoryFilter filter, SongImportStatus status);

// The workspace header's counts over the loaded imports: running, completed with errors
// (failed ones are not counted) and all of them.
struct ImportWorkspaceCounts
{
    int active = 0;
    int review = 0;
    int recent = 0;
    bool operator==(const ImportWorkspaceCounts &) const = default;
};
ImportWorkspaceCounts importWorkspaceCounts(const QList<SongImportResponse> &imports);

// A workspace row's colour and translated status.
QRgb importWorkspaceStatusColor(SongImportStatus status);
QString importWorkspaceStatusLabel(const SongImportResponse &import);

// The history page's body: a filters side panel of `panelWidth` beside the feed, or the
// filters stacked above it.
struct ImportHistoryLayout
{
    bool stacked = false;
    int panelWidth = 0;
    int gap = 0;
    bool operator==(const ImportHistoryLayout &) const = default;
};
ImportHistoryLayout importHistoryLayout(double availableWidth, double shortestSide);

// Paging: within 500 px of the end, with more to load and nothing loading.
bool shouldLoadNextImportPage(double offset, double maxExtent, bool hasMore, bool loading);

} // namespace melodeck
