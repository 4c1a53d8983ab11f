#pragma once

#include "features/song_import/domain/song_import_response.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace melodeck {

// The import's file name trimmed, else the translated name of its kind.
QString importDisplayTitle(const SongImportResponse &import);
// The creation time in local time, as a short date with hour and minute.
QString importDateLine(const SongImportResponse &import);
// displayProgress × 100 rounded half up, and the same with "%".
int importProgressPercent(double progress);
QString importProgressText(double progress);

// One fact chip of an import row or tile; `icon` names a glyph of the import icons.
struct ImportChip
{
    QString icon;
    QString label;
    // 0: the default chip colour.
    QRgb color = 0;
    bool operator==(const ImportChip &) const = default;
};
// Songs created always, items from 2 up, failed items (only with `withFailed`, amber, from 1
// up) and the organisation for imports into one.
QList<ImportChip> importChips(const SongImportResponse &import, bool withFailed);

// The tile's status line and error line of the history screen.
QString importHistoryStatusLabel(const SongImportResponse &import);
QString importHistoryErrorLabel(const SongImportResponse &import);
// The bar's colour by status; none for processing, which takes the accent.
std::optional<QRgb> importHistoryBarColor(SongImportStatus status);

// One row of a detail report section.
struct ImportDetailRowView
{
    QString icon;
    QString title;
    QString subtitle;
    bool operator==(const ImportDetailRowView &) const = default;
};
// A section of the detail report; the songs section lists result cards instead of rows.
struct ImportDetailSectionView
{
    enum class Kind { songs, failed, skipped, activity };
    Kind kind = Kind::songs;
    QString title;
    QString icon;
    QRgb color = 0;
    bool framed = false;
    // Without a colour of its own, the rows are muted.
    bool coloredRows = true;
    QList<ImportDetailRowView> rows;
};
// Songs, failed items, skipped entries, each only with content; the activity section alone
// when none of them has any.
QList<ImportDetailSectionView> importDetailReport(const SongImportDetailResponse &detail);
QString importItemFilename(const SongImportItemResponse &item);
QString importFailureDescription(const SongImportItemResponse &item);

} // namespace melodeck
