/*
 * Turns an imported file into a list of pages. A file that is not a PDF passes through unchanged
 * as one page; a PDF is loaded from memory, then each page is sized, rendered and encoded on a
 * worker before the next begins. A shared OpenDocument ties the coroutine and the worker to the
 * same open document. An unreadable PDF or a page beyond the pixel limit ends the whole import
 * with an exception, and pages already made are lost.
 */
#include "features/presentation_media/platform/presentation_document_import.h"

#include "async/background_work.h"
#include "features/presentation_media/data/presentation_media_files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPdfDocument>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

QString singlePageType(const QString &extension)
{
    const QString lower = extension.toLower();
    if (lower == "png"_L1)
        return u"image/png"_s;
    if (lower == "jpg"_L1 || lower == "jpeg"_L1)
        return u"image/jpeg"_s;
    if (lower == "webp"_L1)
        return u"image/webp"_s;
    return u"application/octet-stream"_s;
}

// The document and the buffer it reads, kept together while its pages are rendered.
struct OpenDocument
{
    // Members are destroyed in reverse order, so the document goes before the buffer it reads
    // from.
    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;
};

} // namespace

// Flattens the page onto white, since the RGB image has no alpha. The pixels must be width *
// height * 4 bytes in RGBA order, without padding and not premultiplied.
EncodedPdfPage encodePresentationPdfPage(const PdfPageRasterData &page)
{
    QImage rgb(page.width, page.height, QImage::Format_RGB888);
    const auto *source = reinterpret_cast<const uchar *>(page.pixels.constData());
    for (int y = 0; y < page.height; ++y) {
        // QImage pads lines to four bytes (5 RGB pixels take 16 bytes, not 15), so each target
        // line is fetched by scanLine.
        uchar *line = rgb.scanLine(y);
        const uchar *pixel = source + qsizetype(y) * page.width * 4;
        for (int x = 0; x < page.width; ++x, pixel += 4) {
            const int alpha = pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                const int c = pixel[channel];
                // A channel of 100 at alpha 128 gives (100 * 128 + 255 * 127) / 255 = 177; opaque
                // pixels keep their value and fully transparent ones turn white.
                line[x * 3 + channel] = alpha == 255 ? uchar(c)
                                        : alpha == 0
                                            ? uchar(255)
                                            : uchar((c * alpha + 255 * (255 - alpha)) / 255);
            }
        }
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    if (!writer.write(rgb))
        throw std::runtime_error("A page cannot be written as PNG");
    return {png, QString::fromLatin1(png.toBase64())};
}

QCoro::Task<QList<PresentationImportedDocumentPage>>
importPresentationDocument(QByteArray bytes, std::optional<QString> extension, QString fileName,
                           Clock &clock)
{
    if (!extension || extension->toLower() != "pdf"_L1) {
        co_return QList<PresentationImportedDocumentPage>{
            {fileName, singlePageType(extension.value_or(QString())), bytes,
             QString::fromLatin1(bytes.toBase64())}};
    }
    auto open = std::make_shared<OpenDocument>();
    open->bytes = bytes;
    open->buffer.setData(open->bytes);
    open->buffer.open(QIODevice::ReadOnly);
    open->document.load(&open->buffer);
    if (open->document.status() != QPdfDocument::Status::Ready)
        throw std::runtime_error("The PDF cannot be read");
    QList<PresentationImportedDocumentPage> pages;
    const int count = open->document.pageCount();
    for (int index = 0; index < count; ++index) {
        const QSizeF points = open->document.pagePointSize(index);
        // Page sizes are in points, 72 to the inch: at 144 dpi a 612-point width would become 1224
        // pixels.
        const QSize size(qRound(points.width() * kPresentationDocumentDpi / 72.0),
                         qRound(points.height() * kPresentationDocumentDpi / 72.0));
        // Checked before rendering, so an oversized page allocates no image. The product is taken
        // in 64 bits: 50000 by 50000 is beyond a 32-bit int.
        if (size.isEmpty() || qint64(size.width()) * size.height() > kPresentationDocumentMaxPixels)
            throw PresentationMediaUploadException(u"presentation.media_pdf_page_too_large"_s);
        // Rendering and encoding run on a worker, one page at a time; the document is used by
        // one thread at a time.
        auto encoding = runInBackground([open, index, size] {
            const QImage rendered = open->document.render(index, size);
            if (rendered.isNull())
                throw std::runtime_error("A PDF page cannot be rendered");
            // This format has straight alpha, as the encoder's blending expects.
            const QImage rgba = rendered.convertToFormat(QImage::Format_RGBA8888);
            PdfPageRasterData raster{rgba.width(), rgba.height(), {}};
            raster.pixels.resize(qsizetype(rgba.width()) * rgba.height() * 4);
            for (int y = 0; y < rgba.height(); ++y)
                memcpy(raster.pixels.data() + qsizetype(y) * rgba.width() * 4,
                       rgba.constScanLine(y), size_t(rgba.width()) * 4);
            return encodePresentationPdfPage(raster);
        });
        const EncodedPdfPage encoded = co_await encoding;
        pages.append({fileName + u" - Page "_s + QString::number(index + 1), u"image/png"_s,
                      encoded.pngBytes, encoded.base64});
        // The pause gives other work on this thread a turn between pages; it also follows the last
        // one.
        co_await clock.sleep(16ms);
    }
    co_return pages;
}

} // namespace melodeck
