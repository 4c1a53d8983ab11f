#pragma once

#include "features/chords/chord_rendering.h"
#include "features/song_export/domain/song_export_document.h"
#include "features/song_export/domain/song_export_options.h"
#include "features/song_export/layout/song_pdf_item.h"

#include <QList>

namespace melodeck {

// Every page of an export with its placed texts, in points from the page's top left.
struct SongPdfLayout
{
    PdfPageFormat format;
    QList<PdfLaidPage> pages;
};

// Places an export's songs on pages one song at a time, so a long document is laid out in
// steps; finish() adds the page numbers once the page count is known.
class SongPdfLayoutBuilder
{
public:
    SongPdfLayoutBuilder(SongExportDocument document, const SongExportOptions &options,
                         const ChordRendering &rendering, const PdfTextMeasurer &measurer);

    int itemCount() const { return int(m_document.items.size()); }
    int laidItems() const { return m_next; }
    // Lays out the next song.
    void layoutNextItem();
    SongPdfLayout finish();

    static constexpr double footerHeight = 20;
    static constexpr double itemGap = 30;
    static constexpr double columnGap = 24;

private:
    double contentWidth() const;
    double contentTop() const;
    double contentBottom() const;
    void newPage();
    void place(const PdfBlock &block);
    void placeColumns(const TwoColumnFlow &flow);

    SongExportDocument m_document;
    SongExportOptions m_options;
    PdfPageFormat m_format;
    PdfMargins m_margins;
    SongPdfStyles m_styles;
    const PdfTextMeasurer &m_measurer;
    SongPdfBlockBuilder m_blocks;
    SongPdfItemBuilder m_items;
    QList<PdfLaidPage> m_pages;
    double m_cursor = 0;
    int m_next = 0;
};

// The whole layout at once.
SongPdfLayout layoutSongExport(const SongExportDocument &document, const SongExportOptions &options,
                               const ChordRendering &rendering, const PdfTextMeasurer &measurer);

} // namespace melodeck
