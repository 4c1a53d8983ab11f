/*
 * Turns import responses into what the history and detail views show: titles, dates, percentages,
 * chips, status and error lines, bar colours and report sections. The functions change nothing in
 * the response and keep no state between calls. Texts are translated at the moment of the call, so
 * a result kept across a language change stays in the old language. Larger functions build on the
 * small ones here, so a title, a file name or a partial result reads the same wherever it appears.
 */
#include "features/song_import/presentation/import_history_rules.h"

#include "core/date_formatting.h"
#include "features/song_import/presentation/import_status_badge.h"
#include "features/song_import/presentation/import_status_texts.h"
#include "localization/translator.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The switch has no default, so compilers that check enum switches can point out a newly added
// kind. The archive title after the switch also serves any value outside the enum.
QString kindTitleKey(SongImportKind kind)
{
    switch (kind) {
    case SongImportKind::imageBatch:
        return u"song_import.history_source_image"_s;
    case SongImportKind::textPaste:
        return u"song_import.history_source_text"_s;
    case SongImportKind::singleFile:
        return u"song_import.history_source_file"_s;
    case SongImportKind::zipArchive:
        break;
    }
    return u"song_import.history_source_zip"_s;
}

// Shared by the status line and the error line, which fill the same translated text; the keys must
// match that text's placeholders.
QVariantMap partialArgs(const SongImportResponse &import)
{
    return {{u"completed"_s, import.completedItemsCount()},
            {u"total"_s, import.totalItemsCount()},
            {u"failed"_s, import.failedItemsCount()}};
}

// Makes an absent text and one of only spaces look the same, so callers need a single isEmpty()
// test before falling back.
QString trimmedOrEmpty(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

QString importDisplayTitle(const SongImportResponse &import)
{
    const QString name = trimmedOrEmpty(import.sourceFilename());
    return name.isEmpty() ? Tr::t(kindTitleKey(import.kind())) : name;
}

QString importDateLine(const SongImportResponse &import)
{
    // An invalid date gives an empty line instead of being converted and formatted.
    if (!import.createdAt().isValid())
        return {};
    return toFormattedShortDateWithTime(import.createdAt().toLocalTime(),
                                        Translator::instance().intlLocaleName());
}

int importProgressPercent(double progress)
{
    // Adding 0.5 before the floor rounds halves up: 0.125 becomes 12.5, then 13, while 0.504
    // becomes 50.4, then 50. Nothing is clamped here, so 1.2 would give 120, and the value must be
    // finite for the cast to int to be defined.
    return static_cast<int>(std::floor(progress * 100 + 0.5));
}

QString importProgressText(double progress)
{
    return QString::number(importProgressPercent(progress)) + u'%';
}

QList<ImportChip> importChips(const SongImportResponse &import, bool withFailed)
{
    // The song chip comes first and stays even at zero, so the list is never empty. Colour 0
    // leaves the choice to the default chip colour.
    QList<ImportChip> chips{{u"song"_s,
                             Tr::plural(u"song_import.history_songs_created"_s,
                                        static_cast<double>(import.songsCreatedCount())),
                             0}};
    if (import.totalItemsCount() > 1)
        chips.append({u"items"_s,
                      Tr::plural(u"song_import.history_items"_s,
                                 static_cast<double>(import.totalItemsCount())),
                      0});
    if (withFailed && import.failedItemsCount() > 0)
        chips.append({u"failed"_s,
                      Tr::plural(u"song_import.report_failed"_s,
                                 static_cast<double>(import.failedItemsCount())),
                      importColors::amber});
    if (import.organizationId())
        chips.append({u"organization"_s, Tr::t(u"song_import.history_organization"_s), 0});
    return chips;
}

QString importHistoryStatusLabel(const SongImportResponse &import)
{
    // A running import that reports a stage skips this block and takes its text from
    // importStatusKey() below. The counted texts are for imports that have ended or have no stage
    // to name.
    if (import.isTerminal() || !import.primaryProgressStage()) {
        if (import.status() == SongImportStatus::processing && import.totalItemsCount() > 1) {
            // Failed items count as done here, because they need no more work: 3 completed and 1
            // failed of 10 reads as 4 of 10. partialArgs() keeps the two counts apart, so it can't
            // be used for this text.
            return Tr::t(
                u"song_import.zip_processing"_s,
                {{u"completed"_s, import.completedItemsCount() + import.failedItemsCount()},
                 {u"total"_s, import.totalItemsCount()},
                 {u"files"_s, Tr::plural(u"song_import.zip_processing_file_noun"_s,
                                         static_cast<double>(import.totalItemsCount()))},
                 {u"skipped"_s, u"0"_s}});
        }
        if (import.status() == SongImportStatus::completedWithErrors)
            return Tr::t(u"song_import.history_stage_partial"_s, partialArgs(import));
    }
    return Tr::t(importStatusKey(import, ImportStatusSurface::history));
}

QString importHistoryErrorLabel(const SongImportResponse &import)
{
    const SongImportStatus status = import.status();
    if (status != SongImportStatus::failed && status != SongImportStatus::completedWithErrors)
        return {};
    // The order runs from the most specific cause to the most general. The no-songs text also
    // requires that no song was created, so it can't contradict the song chip.
    if (import.songsCreatedCount() == 0 && import.isNoSongsDetectedFailure())
        return Tr::t(u"api_errors.worker_import_no_songs_detected"_s);
    // Tested before the plain failed status, which would otherwise hide this cause; it applies to
    // imports completed with errors too.
    if (import.isPermanentLocalDecodeFailure())
        return Tr::t(u"song_import.local_decode_failed"_s);
    if (status == SongImportStatus::failed)
        return Tr::t(u"song_import.failed"_s);
    // Only completedWithErrors gets this far, since the other statuses returned above.
    return Tr::t(u"song_import.history_stage_partial"_s, partialArgs(import));
}

std::optional<QRgb> importHistoryBarColor(SongImportStatus status)
{
    switch (status) {
    case SongImportStatus::pending:
    case SongImportStatus::completedWithErrors:
        return importColors::amber;
    case SongImportStatus::processing:
        // No colour is a real answer here, not an error: the caller has to supply its own for a
        // running import.
        return std::nullopt;
    case SongImportStatus::completed:
        return importColors::green;
    case SongImportStatus::failed:
        break;
    }
    return importColors::red;
}

QString importItemFilename(const SongImportItemResponse &item)
{
    const QString name = trimmedOrEmpty(item.sourceFilename());
    if (!name.isEmpty())
        return name;
    // Positions count from zero, so the item at position 0 is shown as number 1.
    return Tr::t(u"song_import.detail_item"_s, {{u"position"_s, item.position() + 1}});
}

QString importFailureDescription(const SongImportItemResponse &item)
{
    // Prefers the readable message, then the raw code, then a general text, so a failed row always
    // has a reason to show. A blank message doesn't block the code behind it.
    if (const QString message = trimmedOrEmpty(item.errorMessage()); !message.isEmpty())
        return message;
    if (const QString code = trimmedOrEmpty(item.errorCode()); !code.isEmpty())
        return code;
    return Tr::t(u"song_import.failed"_s);
}

QList<ImportDetailSectionView> importDetailReport(const SongImportDetailResponse &detail)
{
    QList<ImportDetailSectionView> sections;
    // The braces fill ImportDetailSectionView by position: kind, title, icon, colour, framed,
    // coloredRows, rows. Reordering the struct's fields would silently swap the two flags. Rows
    // stay empty because this section is drawn from the results themselves.
    if (!detail.results().isEmpty())
        sections.append({ImportDetailSectionView::Kind::songs,
                         Tr::t(u"song_import.detail_songs"_s),
                         u"song"_s,
                         importColors::softViolet,
                         false,
                         true,
                         {}});
    const QList<SongImportItemResponse> failed = detail.failedItems();
    if (!failed.isEmpty()) {
        ImportDetailSectionView section{ImportDetailSectionView::Kind::failed,
                                        Tr::t(u"song_import.detail_failed"_s),
                                        u"failed"_s,
                                        importColors::red,
                                        true,
                                        true,
                                        {}};
        for (const SongImportItemResponse &item : failed)
            section.rows.append(
                {u"file"_s, importItemFilename(item), importFailureDescription(item)});
        sections.append(section);
    }
    if (!detail.skippedZipEntries().isEmpty()) {
        ImportDetailSectionView section{ImportDetailSectionView::Kind::skipped,
                                        Tr::t(u"song_import.zip_skipped_details"_s),
                                        u"skipped"_s,
                                        importColors::amber,
                                        true,
                                        true,
                                        {}};
        for (const ZipImportSkippedItem &entry : detail.skippedZipEntries()) {
            // The trimmed copies only decide whether a text is blank; a text with content is shown
            // as it came, outer spaces included. Name and reason fall back separately, so a row
            // can pair a known file with an unknown reason.
            const QString name = entry.filename().trimmed();
            const QString reason = entry.reason().trimmed();
            section.rows.append({u"skipped"_s,
                                 name.isEmpty() ? Tr::t(u"song_import.zip_skipped_unknown_file"_s)
                                                : entry.filename(),
                                 reason.isEmpty()
                                     ? Tr::t(u"song_import.zip_skipped_unknown_reason"_s)
                                     : entry.reason()});
        }
        sections.append(section);
    }
    // Has to stay after the other sections, as it relies on none of them having been added. It
    // ensures that the report holds at least one section, here with a single muted row.
    if (sections.isEmpty())
        sections.append({ImportDetailSectionView::Kind::activity,
                         Tr::t(u"song_import.detail_activity"_s),
                         u"activity"_s,
                         importColors::softViolet,
                         true,
                         false,
                         {{u"info"_s, Tr::t(u"song_import.detail_no_results_title"_s),
                           Tr::t(u"song_import.detail_no_results_desc"_s)}}});
    return sections;
}

} // namespace melodeck
