#pragma once

#include <QString>

namespace melodeck {

// How a job was submitted.
enum class SongImportKind { imageBatch, textPaste, singleFile, zipArchive };
// The state of a whole job.
enum class SongImportStatus { pending, processing, completed, completedWithErrors, failed };
// The state of one item of a job.
enum class SongImportItemStatus { pending, processing, completed, failed };
// Where one item is.
enum class SongImportProgressStage { queued, uploadingToAi, parsingResponse, done, failed };
// The coarse source of a job.
enum class SongImportSourceType { image, text };
// The format of one item's source.
enum class SongImportSourceKind {
    imageBatch,
    chordproFile,
    sbp,
    irealPaste,
    irealFile,
    musicxml,
    onsongFile,
    textFile,
    paste,
    pdfText,
    docx,
    unknown
};

// The decoders compare the lower-cased wire text; a text that names no member gives the
// enumeration's fallback, never a failure.
SongImportKind songImportKindFromWire(const QString &text);
SongImportStatus songImportStatusFromWire(const QString &text);
SongImportItemStatus songImportItemStatusFromWire(const QString &text);
SongImportProgressStage songImportProgressStageFromWire(const QString &text);
SongImportSourceType songImportSourceTypeFromWire(const QString &text);
SongImportSourceKind songImportSourceKindFromWire(const QString &text);

// The status's text for requests ("completed_with_errors", else the member's name).
QString songImportStatusApiValue(SongImportStatus status);
// The member's own name ("imageBatch", ...), under which an unnamed import is recorded.
QString songImportKindName(SongImportKind kind);
// Completed, completed with errors or failed.
bool isTerminalSongImportStatus(SongImportStatus status);
// Sources the service decodes itself instead of handing them to AI processing.
bool isLocalDecodeSourceKind(SongImportSourceKind kind);

} // namespace melodeck
