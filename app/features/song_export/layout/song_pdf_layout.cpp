/*
 * Flows the songs of an export down its pages: each song's elements are placed in order at a
 * cursor on the last page, and a block that does not fit opens a new page. The pages, the cursor
 * and the index of the next song carry over from one song to the next, so songs are laid out in
 * document order. Page numbers come last because their text holds the page count.
 */
#include "features/song_export/layout/song_pdf_layout.h"

#include "features/song_export/layout/two_column_pagination.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

// m_blocks is built from m_styles and m_items refers to m_blocks, so their declaration order
// matters. The first page is opened here because place() writes to the last page; an export
// without songs still has one page.
SongPdfLayoutBuilder::SongPdfLayoutBuilder(SongExportDocument document,
                                           const SongExportOptions &options,
                                           const ChordRendering &rendering,
                                           const PdfTextMeasurer &measurer)
    : m_document(std::move(document)), m_options(options), m_format(options.pdfPageFormat()),
      m_margins(options.printedMargins()), m_styles(SongPdfStyles::of(options)),
      m_measurer(measurer), m_blocks(options, m_styles, measurer),
      m_items(options, m_blocks, rendering)
{
    newPage();
}

double SongPdfLayoutBuilder::contentWidth() const
{
    return std::max(0.0, m_format.width - 2 * m_margins.leftRight);
}

double SongPdfLayoutBuilder::contentTop() const
{
    return m_margins.topBottom;
}

double SongPdfLayoutBuilder::contentBottom() const
{
    // A page 800 high with margins of 40 ends at 740 with page numbers and at 760 without.
    return m_format.height - m_margins.topBottom - (m_options.showPageNumbers ? footerHeight : 0);
}

void SongPdfLayoutBuilder::newPage()
{
    m_pages.append(PdfLaidPage());
    m_cursor = contentTop();
}

void SongPdfLayoutBuilder::place(const PdfBlock &block)
{
    // A block taller than the page runs over the bottom. Without the cursor check, one that is due
    // at the top of a page would leave that page empty.
    if (m_cursor + block.height > contentBottom() && m_cursor > contentTop())
        newPage();
    PdfBlock page;
    page.place(block, m_margins.leftRight, m_cursor);
    m_pages.last().runs.append(page.runs);
    m_cursor += block.height;
}

void SongPdfLayoutBuilder::placeColumns(const TwoColumnFlow &flow)
{
    // The footer is taken off even when no numbers are printed, so a box of full capacity fits an
    // empty page either way.
    const double capacity = m_format.height - 2 * m_margins.topBottom - footerHeight;
    const double first =
        twoColumnFirstCapacity(capacity, flow.headerEstimate, contentBottom() - m_cursor);

    QList<double> heights;
    for (const PdfBlock &block : flow.blocks)
        heights.append(block.height);
    const QList<TwoColumnPage> pages = paginateTwoColumnBlocks(heights, first, capacity);
    for (const TwoColumnPage &columns : pages) {
        // Both columns go into one box, so place() moves them to a new page together.
        PdfBlock box = PdfBlock::gap(columns.height);
        double top = 0;
        for (int index : columns.left) {
            box.place(flow.blocks[index], 0, top);
            top += flow.blocks[index].height;
        }
        top = 0;
        for (int index : columns.right) {
            box.place(flow.blocks[index], flow.columnWidth + columnGap, top);
            top += flow.blocks[index].height;
        }
        place(box);
    }
}

void SongPdfLayoutBuilder::layoutNextItem()
{
    if (m_next >= itemCount())
        throw std::logic_error("every song of the export is laid out");
    const int index = m_next++;
    if (index > 0) {
        if (m_options.startEachSongOnNewPage)
            newPage();
        else
            place(PdfBlock::gap(itemGap));
    }
    const QList<SongPdfFlowElement> elements =
        m_items.build(m_document.items[index], contentWidth());
    for (const SongPdfFlowElement &element : elements) {
        if (element.columns)
            placeColumns(*element.columns);
        else
            place(element.block);
    }
}

// Lays out the songs still left before numbering. Call it once, since each call appends the
// numbers to the stored pages.
SongPdfLayout SongPdfLayoutBuilder::finish()
{
    while (m_next < itemCount())
        layoutNextItem();
    if (m_options.showPageNumbers) {
        const int count = int(m_pages.size());
        const PdfTextStyle &style = m_styles.pageNumber;
        // Centers the row in the footer band: a height of 800, a margin of 40 and a row of 12.8
        // give 740 + 3.6 = 743.6.
        const double top = m_format.height - m_margins.topBottom - footerHeight +
                           (footerHeight - style.rowHeight()) / 2;
        for (int i = 0; i < count; ++i) {
            const QString text = u"%1 / %2"_s.arg(i + 1).arg(count);
            const double left =
                m_format.width - m_margins.leftRight - m_measurer.width(text, style);
            m_pages[i].runs.append({text, style, left, top});
        }
    }
    return {m_format, m_pages};
}

SongPdfLayout layoutSongExport(const SongExportDocument &document, const SongExportOptions &options,
                               const ChordRendering &rendering, const PdfTextMeasurer &measurer)
{
    SongPdfLayoutBuilder builder(document, options, rendering, measurer);
    return builder.finish();
}

} // namespace melodeck
