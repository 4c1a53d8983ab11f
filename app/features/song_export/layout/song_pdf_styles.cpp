/*
 * Turns the export options into the layout's text styles: lyrics take the chosen family and size,
 * chords scale from that size, and the title, metadata, tags and page numbers stay fixed.
 */
#include "features/song_export/layout/song_pdf_styles.h"

namespace melodeck {

SongPdfStyles SongPdfStyles::of(const SongExportOptions &options)
{
    const bool sans = options.fontFamily == SongExportFontFamily::sans;
    SongPdfStyles styles;
    styles.lyric = {sans ? PdfFace::sans : PdfFace::mono, options.fontSize, 0, 3, true};
    styles.chorusLyric = styles.lyric;
    styles.chorusLyric.face = sans ? PdfFace::sansBold : PdfFace::monoBold;
    // Chords stay monospace bold even in a sans export; fontSize 12 with a multiplier of 0.9 gives
    // 10.8.
    styles.chord = {PdfFace::monoBold, options.fontSize * options.chordSizeMultiplier, 0, 1, true};
    styles.title = {PdfFace::sansBold, 24, 0, 0, true};
    styles.metadata = {PdfFace::sans, 10, 97, 0, true};
    styles.sectionTag = {PdfFace::sansBold, 10, 97, 0, true};
    styles.pageNumber = {PdfFace::sans, 9, 117, 0, false};
    return styles;
}

} // namespace melodeck
