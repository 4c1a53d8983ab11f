/*
 * Turns PDF bytes into PNG images, one page per call. Opening a rasterizer builds a page set that
 * keeps its own handle on the bytes and loads the document at once, so unreadable input throws
 * there and not at the first page. Each render then sizes, paints and encodes its page afresh;
 * nothing is cached.
 */
#include "pdf/pdf_rasterizer.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfDocument>

namespace melodeck {

QSize pdfPagePixelSize(double widthPoints, double heightPoints, int dotsPerInch)
{
    // A point is 1/72 inch: 612 x 792 points at 150 dots per inch give 1275 x 1650 pixels.
    return {qRound(widthPoints * dotsPerInch / 72.0), qRound(heightPoints * dotsPerInch / 72.0)};
}

namespace {

class QtPdfRasterPages final : public PdfRasterPages
{
public:
    QtPdfRasterPages(const QByteArray &pdf, int dotsPerInch)
        : m_bytes(pdf), m_buffer(&m_bytes), m_dotsPerInch(dotsPerInch)
    {
        m_buffer.open(QIODevice::ReadOnly);
        m_document.load(&m_buffer);
        if (m_document.status() != QPdfDocument::Status::Ready)
            throw PdfRasterError("The PDF cannot be read");
    }

    int pageCount() const override { return m_document.pageCount(); }

    QByteArray renderPng(int page) override
    {
        const QSizeF points = m_document.pagePointSize(page);
        const QImage rendered = m_document.render(
            page, pdfPagePixelSize(points.width(), points.height(), m_dotsPerInch));
        if (rendered.isNull())
            throw PdfRasterError("A PDF page cannot be rendered");
        // The renderer leaves the paper transparent; a page image is on white.
        QImage image(rendered.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, rendered);
        // Ends painting before the encoder reads the image.
        painter.end();
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "png");
        if (!writer.write(image))
            throw PdfRasterError("A PDF page cannot be written as PNG: " +
                                 writer.errorString().toStdString());
        return png;
    }

private:
    // The order of these three matters: the document reads from the buffer and the buffer from the
    // bytes, so each must be built after, and destroyed before, what it reads.
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfDocument m_document;
    int m_dotsPerInch;
};

} // namespace

std::unique_ptr<PdfRasterPages> QtPdfRasterizer::open(const QByteArray &pdf, int dotsPerInch)
{
    return std::make_unique<QtPdfRasterPages>(pdf, dotsPerInch);
}

} // namespace melodeck
