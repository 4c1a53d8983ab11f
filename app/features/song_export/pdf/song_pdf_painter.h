#pragma once

#include "features/song_export/layout/song_pdf_layout.h"
#include "features/song_export/pdf/qt_pdf_text_measurer.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace melodeck {

class SongPdfWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Paints a laid-out export into PDF bytes one page at a time; the faces are embedded as
// subsets.
class SongPdfPainter
{
public:
    SongPdfPainter(SongPdfLayout layout, const QtPdfTextMeasurer &measurer, const QString &title);
    ~SongPdfPainter();

    int pageCount() const { return int(m_layout.pages.size()); }
    int paintedPages() const { return m_next; }
    void paintNextPage();
    // Ends the document and gives its bytes.
    QByteArray finish();

private:
    SongPdfLayout m_layout;
    const QtPdfTextMeasurer &m_measurer;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    int m_next = 0;
};

} // namespace melodeck
