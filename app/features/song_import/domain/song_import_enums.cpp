/*
 * Translates between the service's words and the import enums. The readers ignore case and fall
 * back to a fixed value for a word they do not know, so an unfamiliar reply still decodes and no
 * error is raised. The functions that give text go the other way through switches, and the
 * predicates at the end sort statuses and source kinds into two groups each.
 */
#include "features/song_import/domain/song_import_enums.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Only the text is lowered, so table keys must be lower case: "Image_Batch" finds "image_batch",
// but a key with a capital would never match.
template <typename E> E decode(const QHash<QString, E> &table, const QString &text, E fallback)
{
    return table.value(text.toLower(), fallback);
}

} // namespace

SongImportKind songImportKindFromWire(const QString &text)
{
    // Built once, on the first call, and kept for later ones.
    static const QHash<QString, SongImportKind> table{
        {u"image_batch"_s, SongImportKind::imageBatch},
        {u"text_paste"_s, SongImportKind::textPaste},
        {u"single_file"_s, SongImportKind::singleFile},
        {u"zip_archive"_s, SongImportKind::zipArchive}};
    // An unknown kind passes for a single file, so SongImportState::isZipSession does not see an
    // archive in it.
    return decode(table, text, SongImportKind::singleFile);
}

SongImportStatus songImportStatusFromWire(const QString &text)
{
    static const QHash<QString, SongImportStatus> table{
        {u"pending"_s, SongImportStatus::pending},
        {u"processing"_s, SongImportStatus::processing},
        {u"completed"_s, SongImportStatus::completed},
        {u"completed_with_errors"_s, SongImportStatus::completedWithErrors},
        {u"failed"_s, SongImportStatus::failed}};
    // An unknown status reads as pending, which isTerminalSongImportStatus counts as unfinished.
    return decode(table, text, SongImportStatus::pending);
}

SongImportItemStatus songImportItemStatusFromWire(const QString &text)
{
    static const QHash<QString, SongImportItemStatus> table{
        {u"pending"_s, SongImportItemStatus::pending},
        {u"processing"_s, SongImportItemStatus::processing},
        {u"completed"_s, SongImportItemStatus::completed},
        {u"failed"_s, SongImportItemStatus::failed}};
    // Items have no "completed_with_errors"; that word would read as pending here.
    return decode(table, text, SongImportItemStatus::pending);
}

SongImportProgressStage songImportProgressStageFromWire(const QString &text)
{
    static const QHash<QString, SongImportProgressStage> table{
        {u"queued"_s, SongImportProgressStage::queued},
        {u"uploading_to_ai"_s, SongImportProgressStage::uploadingToAi},
        {u"parsing_response"_s, SongImportProgressStage::parsingResponse},
        {u"done"_s, SongImportProgressStage::done},
        {u"failed"_s, SongImportProgressStage::failed}};
    return decode(table, text, SongImportProgressStage::queued);
}

SongImportSourceType songImportSourceTypeFromWire(const QString &text)
{
    // Whatever is not "image", empty text included, counts as text.
    return text.toLower() == "image"_L1 ? SongImportSourceType::image : SongImportSourceType::text;
}

SongImportSourceKind songImportSourceKindFromWire(const QString &text)
{
    static const QHash<QString, SongImportSourceKind> table{
        {u"image_batch"_s, SongImportSourceKind::imageBatch},
        {u"chordpro_file"_s, SongImportSourceKind::chordproFile},
        {u"sbp"_s, SongImportSourceKind::sbp},
        {u"ireal_paste"_s, SongImportSourceKind::irealPaste},
        {u"ireal_file"_s, SongImportSourceKind::irealFile},
        {u"musicxml"_s, SongImportSourceKind::musicxml},
        {u"onsong_file"_s, SongImportSourceKind::onsongFile},
        {u"text_file"_s, SongImportSourceKind::textFile},
        {u"paste"_s, SongImportSourceKind::paste},
        {u"pdf_text"_s, SongImportSourceKind::pdfText},
        {u"docx_file"_s, SongImportSourceKind::docx}};
    // This enum has its own unknown value, so an unfamiliar source stays apart from the known
    // ones.
    return decode(table, text, SongImportSourceKind::unknown);
}

QString songImportStatusApiValue(SongImportStatus status)
{
    // Has to mirror the table in songImportStatusFromWire, so that each word given here reads back
    // as the same status.
    switch (status) {
    case SongImportStatus::pending:
        return u"pending"_s;
    case SongImportStatus::processing:
        return u"processing"_s;
    case SongImportStatus::completed:
        return u"completed"_s;
    case SongImportStatus::completedWithErrors:
        return u"completed_with_errors"_s;
    case SongImportStatus::failed:
        return u"failed"_s;
    }
    // Reached only by a value outside the cases above. With no default in the switch, compilers
    // can warn when a new enumerator is not handled.
    return u"pending"_s;
}

// Gives camel-case names, not the service's words. They do not read back: "zipArchive" is lowered
// to "ziparchive", is not in the table of songImportKindFromWire and comes out as singleFile.
QString songImportKindName(SongImportKind kind)
{
    switch (kind) {
    case SongImportKind::imageBatch:
        return u"imageBatch"_s;
    case SongImportKind::textPaste:
        return u"textPaste"_s;
    case SongImportKind::singleFile:
        return u"singleFile"_s;
    case SongImportKind::zipArchive:
        return u"zipArchive"_s;
    }
    return u"singleFile"_s;
}

bool isTerminalSongImportStatus(SongImportStatus status)
{
    // A failed or partly failed job is finished too; a true result does not mean success.
    return status == SongImportStatus::completed ||
           status == SongImportStatus::completedWithErrors || status == SongImportStatus::failed;
}

bool isLocalDecodeSourceKind(SongImportSourceKind kind)
{
    switch (kind) {
    case SongImportSourceKind::chordproFile:
    case SongImportSourceKind::sbp:
    case SongImportSourceKind::irealPaste:
    case SongImportSourceKind::irealFile:
    case SongImportSourceKind::musicxml:
        return true;
    // Takes in unknown, pasted text and PDF text, among others. A newly added kind also answers
    // false until it is listed above.
    default:
        return false;
    }
}

} // namespace melodeck
