/*
 * Draws a laid-out export into an in-memory PDF. The constructor opens the buffer, the writer and
 * the painter in that order, paintNextPage draws one page of runs, and finish paints what is left,
 * ends the document and corrects the page sizes in the bytes. Layout positions are in points and
 * are scaled to the writer's pixels when drawn.
 */
#include "features/song_export/pdf/song_pdf_painter.h"

#include <QPageLayout>
#include <QPageSize>

#include <cmath>
#include <optional>

namespace melodeck {

namespace {

// The writer keeps page sizes in whole points; A4 is not. Each page's media box is written
// again with the exact size in as many characters, so the file's offsets stay right.
void writeExactMediaBoxes(QByteArray &pdf, const PdfPageFormat &format)
{
    // This must match the writer's own text character for character, six decimals included, or the
    // replacement finds nothing.
    const auto box = [](double width, double height) {
        return QByteArray("/MediaBox [0 0 ") + QByteArray::number(width, 'f', 6) + ' ' +
               QByteArray::number(height, 'f', 6) + ']';
    };
    // A page of 595.28 by 841.89 is looked up as "595.000000 842.000000" and replaced by
    // "595.280000 841.890000".
    const QByteArray written = box(std::round(format.width), std::round(format.height));
    const QByteArray exact = box(format.width, format.height);
    // A width of 999.6 rounds to 1000 and gains a digit; such a file keeps its rounded boxes,
    // because a change of length would shift the offsets.
    if (written.size() == exact.size())
        pdf.replace(written, exact);
}

} // namespace

SongPdfPainter::SongPdfPainter(SongPdfLayout layout, const QtPdfTextMeasurer &measurer,
                               const QString &title)
    : m_layout(std::move(layout)), m_measurer(measurer), m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(QtPdfTextMeasurer::resolution);
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Melodeck"));
    const PdfPageFormat &format = m_layout.format;
    const bool landscape = format.width > format.height;
    // The page size is given upright and the orientation turns it: an 842 by 595 page is a 595 by
    // 842 sheet in landscape.
    const QSizeF portrait(std::min(format.width, format.height),
                          std::max(format.width, format.height));
    // Without margins the painter's origin is the corner of the page, which the run positions
    // count from.
    m_writer->setPageLayout(
        QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                    landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get()))
        throw SongPdfWriteError("The PDF writer cannot start a document");
}

SongPdfPainter::~SongPdfPainter()
{
    // A build that is cancelled or fails midway gets here with the painter still active; it has to
    // end while its writer and buffer exist.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void SongPdfPainter::paintNextPage()
{
    if (m_next >= pageCount())
        throw std::logic_error("every page of the export is painted");
    // Beginning the painter already opened the first page, so a new one is asked for from the
    // second on.
    if (m_next > 0 && !m_writer->newPage())
        throw SongPdfWriteError("The PDF writer cannot start a page");
    const double k = QtPdfTextMeasurer::pixelsPerPoint;
    QPainter &painter = *m_painter;
    std::optional<PdfTextStyle> current;
    for (const PdfRun &run : m_layout.pages[m_next].runs) {
        // Fonts and pens change only between styles; a clip only where a run leaves its box.
        if (current != run.style) {
            painter.setFont(m_measurer.fonts().font(run.style));
            painter.setPen(QColor(run.style.grey, run.style.grey, run.style.grey));
            current = run.style;
        }
        if (run.clipped()) {
            // Font and pen are set before the save, so the restore brings back the same ones and
            // current stays true.
            painter.save();
            painter.setClipRect(
                QRectF(run.clipX * k, run.clipY * k, run.clipWidth * k, run.clipHeight * k));
        }
        const double ascent = m_measurer.ascent(run.style);
        // Centres the text's height in its row, then goes down to the baseline, where drawText
        // starts: y 100, row 20, ascent 12 and descent 4 give 100 + 2 + 12 = 114.
        const double baseline =
            run.y + (run.style.rowHeight() - ascent - m_measurer.descent(run.style)) / 2 + ascent;
        painter.drawText(QPointF(run.x * k, baseline * k), run.text);
        if (run.clipped())
            painter.restore();
    }
    ++m_next;
}

QByteArray SongPdfPainter::finish()
{
    while (m_next < pageCount())
        paintNextPage();
    // Ending the painter writes the rest of the file, so it comes before closing the buffer and
    // touching the bytes.
    if (!m_painter->end())
        throw SongPdfWriteError("The PDF writer cannot finish the document");
    m_buffer.close();
    writeExactMediaBoxes(m_bytes, m_layout.format);
    return m_bytes;
}

} // namespace melodeck
