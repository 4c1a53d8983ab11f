#pragma once

#include "async/clock.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// One page of an imported document, in the form custom slides carry their image.
struct PresentationImportedDocumentPage
{
    QString fileName;
    QString mimeType;
    QByteArray bytes;
    QString imageBase64;
};

// A rendered page as it goes to the encoding worker: RGBA, four bytes a pixel, row by row.
struct PdfPageRasterData
{
    int width = 0;
    int height = 0;
    QByteArray pixels;
};

struct EncodedPdfPage
{
    QByteArray pngBytes;
    QString base64;
};

// A page is rendered at this resolution; above this many pixels it is refused before rendering
// (a poster-sized page would ask for gigabytes).
inline constexpr int kPresentationDocumentDpi = 180;
inline constexpr qint64 kPresentationDocumentMaxPixels = 100'000'000;

// Flattens the page onto white ((c × a + 255 × (255 − a)) / 255) and writes it as PNG.
EncodedPdfPage encodePresentationPdfPage(const PdfPageRasterData &page);

// A PDF ("pdf", any case) becomes one PNG page per page, named "<file> - Page <n>"; any failure
// fails the whole import. Any other file is its one page, unchanged. Pauses 16 ms between pages.
QCoro::Task<QList<PresentationImportedDocumentPage>>
importPresentationDocument(QByteArray bytes, std::optional<QString> extension, QString fileName,
                           Clock &clock);

} // namespace melodeck
