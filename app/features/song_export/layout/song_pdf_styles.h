#pragma once

#include "features/song_export/domain/song_export_options.h"
#include "features/song_export/layout/pdf_text_style.h"

namespace melodeck {

// The text styles of one export's options.
struct SongPdfStyles
{
    PdfTextStyle lyric;
    PdfTextStyle chorusLyric;
    PdfTextStyle chord;
    PdfTextStyle title;
    PdfTextStyle metadata;
    PdfTextStyle sectionTag;
    PdfTextStyle pageNumber;

    static SongPdfStyles of(const SongExportOptions &options);
};

} // namespace melodeck
