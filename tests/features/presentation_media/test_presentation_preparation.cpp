/*
 * Checks how local files are made ready as slides: images recompressed to a byte limit and
 * documents split into PNG pages. The helpers build the input in memory from seeded noise, a
 * hand-made EXIF block or a PDF painted on the spot. Plain calls are checked directly; coroutines
 * go through run, which moves a FakeClock forward while it waits and rethrows the task's exception
 * into the test. Encoded images are decoded again and judged by shape and pixels.
 */
#include "async/clock.h"
#include "components/presentation_image_format.h"
#include "core/state_error.h"
#include "fake_clock.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "features/presentation_media/platform/presentation_document_import.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"

#include <QBuffer>
#include <QCoroTask>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <turbojpeg.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Noise hardly compresses, so even a small picture gives a file large enough to exceed a limit.
// The fixed seed repeats the same pixels in each run, which keeps the encoded sizes stable.
QImage noise(int width, int height, bool alpha = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random.generate() | (alpha ? 0u : 0xFF000000u);
    }
    return image;
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        qFatal("The fixture cannot be written");
    return bytes;
}

QImage decoded(const QByteArray &bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image;
}

// A JPEG whose EXIF block says "turn 90° clockwise to show" (orientation 6).
QByteArray jpegWithOrientation6(const QImage &image)
{
    QByteArray jpeg = encoded(image, "jpeg", 95);
    // Lengths are given explicitly because the data holds zero bytes, at which a plain C string
    // would end. This header declares little-endian data and puts the first directory at offset 8,
    // right behind itself.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\x00", 2);                         // one entry
    tiff += QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00", 8); // 274, SHORT, count 1
    tiff += QByteArray("\x06\x00\x00\x00", 4);                 // value 6
    tiff += QByteArray(4, '\0');                               // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes but not the marker, and JPEG stores it big-endian
    // although the TIFF data inside is little-endian. Here the payload is 6 + 26 = 32 bytes, so 34
    // is written.
    quint16 length = qToBigEndian<quint16>(quint16(payload.size() + 2));
    segment += QByteArray(reinterpret_cast<const char *>(&length), 2) + payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A PDF of plain coloured pages, one of them as large as `posterPage` says (0: none).
QByteArray pdfOf(int pages, int posterPage = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            // The size is set before newPage because it applies to the page opened next. The first
            // page never comes through here and stays A4, so a poster page has to be number 2 or
            // higher.
            writer.setPageSize(page == posterPage
                                   ? QPageSize(QSizeF(2000, 2000), QPageSize::Millimeter)
                                   : QPageSize(QPageSize::A4));
            writer.newPage();
        }
        painter.fillRect(QRect(0, 0, 2000, 2000), QColor::fromHsv((page * 40) % 360, 200, 220));
    }
    // Ending the painter finishes the PDF; returned earlier, the bytes would lack the closing part
    // that a reader needs.
    painter.end();
    return bytes;
}

// Drives a coroutine to its end from plain test code. An inner coroutine stores the result or the
// exception in locals, and the wait processes events until one of the two is set.
template <typename T> T run(FakeClock &clock, QCoro::Task<T> task)
{
    std::optional<T> value;
    std::exception_ptr failure;
    // The lambda needs a name: its coroutine reaches the captured locals through the lambda
    // object, which must outlive each suspension.
    auto drive = [&]() -> QCoro::Task<> {
        try {
            value = co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
    };
    auto running = drive();
    // The pause between pages runs on the clock.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            // Each poll moves the fake time by 16 ms; a task sleeping on this clock would
            // otherwise never wake, and the wait would run into its 30 s limit.
            clock.advance(16ms);
            return value.has_value() || failure != nullptr;
        },
        30000));
    if (!value && !failure)
        throw std::runtime_error("The task did not finish");
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*value);
}

} // namespace

// Image recompression to the service's limit and document pages, on background workers.
class PresentationPreparationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jpegSignature()
    {
        QVERIFY(!presentationImageIsJpeg(QByteArray("\xFF\xD8", 2)));
        QVERIFY(presentationImageIsJpeg(QByteArray("\xFF\xD8\xFF\xE0", 4)));
        QVERIFY(!presentationImageIsJpeg(QByteArray("\x89PNG", 4)));
    }

    void theQualitySearchFindsTheHighestThatFits()
    {
        // A model encoder whose size grows with the quality and the pixels.
        QList<int> qualities;
        const PresentationImageEncode encode = [&](int width, int height, int quality) {
            qualities.append(quality);
            return QByteArray(qsizetype(width) * height * quality / 100, 'j');
        };
        // At 1000 × 1000 the model yields 10,000 bytes per quality step: 97 gives 970,000 and
        // fits, 98 gives 980,000 and does not.
        const QByteArray best = encodePresentationImageToSize(encode, 1000, 1000, true, 975'000);
        QCOMPARE(best.size(), 970'000); // quality 97
        QVERIFY(qualities.size() <= 5);
        // Too large even at quality 95: the longest side is searched at quality 100.
        qualities.clear();
        // Quality 95 would take 475,000 bytes. At quality 100 and a 2:1 shape, 500 × 250 is
        // exactly 125,000, while a longest side of 490 gives 120,050, so the lower bound below
        // accepts only a result close to the best.
        const QByteArray scaled = encodePresentationImageToSize(encode, 1000, 500, true, 125'000);
        QVERIFY(scaled.size() <= 125'000);
        QVERIFY(scaled.size() > 120'000);
        QVERIFY(qualities.size() <= 13);
        // At quality 100 a single pixel takes 1 byte, which cannot fit a limit of 0, and no
        // smaller image is left to try.
        QVERIFY_THROWS_EXCEPTION(StateError, encodePresentationImageToSize(encode, 1, 1, false, 0));
    }

    void largeImagesComeBackSmaller_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        const QImage picture = noise(640, 400);
        QTest::newRow("a PNG stays PNG") << encoded(picture, "png") << u"png"_s;
        QTest::newRow("a WebP becomes PNG") << encoded(picture, "webp", 100) << u"png"_s;
        QTest::newRow("a JPEG stays JPEG") << encoded(picture, "jpeg", 100) << u"jpg"_s;
    }

    void largeImagesComeBackSmaller()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        // Taking the limit from the input's own size lets one check serve the three formats. For
        // noise a third is so tight that the picture has to shrink, as the width check expects.
        const qsizetype limit = bytes.size() / 3;
        const PresentationImageCompression result = compressPresentationImageBytes(bytes, limit);
        QCOMPARE(result.extension, extension);
        QVERIFY(result.bytes.size() <= limit);
        const QImage image = decoded(result.bytes);
        QVERIFY(!image.isNull());
        // Scaled down, the shape kept within a pixel's rounding.
        QVERIFY(image.width() < 640);
        QVERIFY(qAbs(double(image.width()) / image.height() - 1.6) < 0.02);
        if (extension == u"jpg"_s) {
            // Full chroma: Qt's writer would subsample it 4:2:0.
            tjhandle handle = tjInitDecompress();
            int width = 0, height = 0, subsampling = -1, colorspace = -1;
            QCOMPARE(tjDecompressHeader3(
                         handle, reinterpret_cast<const unsigned char *>(result.bytes.constData()),
                         result.bytes.size(), &width, &height, &subsampling, &colorspace),
                     0);
            tjDestroy(handle);
            QCOMPARE(subsampling, int(TJSAMP_444));
        }
    }

    void exifOrientationTurnsThePixels()
    {
        QImage picture(400, 200, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(0, 0, 100, 100, Qt::red); // top left
        const QByteArray bytes = jpegWithOrientation6(picture);
        // The limit is one byte below the input's size, so handing the input back untouched would
        // break it and the picture has to be encoded anew.
        const PresentationImageCompression result =
            compressPresentationImageBytes(bytes, bytes.size() - 1);
        const QImage turned = decoded(result.bytes);
        // A stored 400 × 200 picture has to come back about 1:2. A turn the other way would pass
        // this too, but would put red at the bottom left, hence the corner check.
        QVERIFY(qAbs(turned.width() * 2 - turned.height()) <= 2);
        // Turned clockwise, the red corner is at the top right.
        const QColor corner = turned.pixelColor(turned.width() - 5, 5);
        QVERIFY2(corner.red() > 200 && corner.green() < 80, qPrintable(corner.name()));
    }

    void whatFitsPassesAndJunkFails()
    {
        FakeClock clock;
        const QByteArray atLimit(kPresentationImageLimit, 'x');
        // Exactly at the limit nothing is returned, although these bytes are no image: the content
        // matters only once recompression is needed. One more byte turns the same junk into an
        // error.
        QVERIFY(!run(clock, compressPresentationBackgroundImage(atLimit)).has_value());
        try {
            run(clock, compressPresentationBackgroundImage(atLimit + 'x'));
            QFAIL("Junk must not be prepared");
        } catch (const PresentationBackgroundImageCompressionException &error) {
            QCOMPARE(error.messageKey(), u"presentation.background_image_unreadable"_s);
        }
        try {
            run(clock,
                preparePresentationMediaImage({.filename = u"a.png"_s, .bytes = QByteArray()}));
            QFAIL("No bytes must not be prepared");
        } catch (const PresentationBackgroundImageCompressionException &error) {
            QCOMPARE(error.messageKey(), u"presentation.background_image_unreadable"_s);
        }
        const PresentationMediaUploadFile small =
            run(clock, preparePresentationMediaImage(
                           {.filename = u"Photo.jpeg"_s, .bytes = QByteArray("jpeg")}));
        QCOMPARE(small.filename, u"Photo.jpeg"_s);
    }

    void pagesAreFlattenedOntoWhite()
    {
        const QByteArray pixels("\x00\x00\x00\x80"  // black at alpha 128
                                "\x10\x20\x30\x00"  // fully transparent
                                "\x10\x20\x30\xFF", // opaque
                                12);
        // The arguments are width, height and the pixels in red, green, blue, alpha order. Black
        // at alpha 128 over white gives 255 × (1 − 128/255) = 127, and a fully transparent pixel
        // shows white whatever colour it carries.
        const EncodedPdfPage page = encodePresentationPdfPage({3, 1, pixels});
        const QImage image = decoded(page.pngBytes);
        QCOMPARE(image.pixelColor(0, 0), QColor(127, 127, 127));
        QCOMPARE(image.pixelColor(1, 0), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(2, 0), QColor(0x10, 0x20, 0x30));
        QCOMPARE(QByteArray::fromBase64(page.base64.toLatin1()), page.pngBytes);
    }

    void documentsBecomePages()
    {
        FakeClock clock;
        const auto pages =
            run(clock, importPresentationDocument(pdfOf(3), u"PDF"_s, u"Set.pdf"_s, clock));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0).fileName, u"Set.pdf - Page 1"_s);
        QCOMPARE(pages.at(2).mimeType, u"image/png"_s);
        const QImage first = decoded(pages.at(0).bytes);
        // A4 is 210 mm wide; at 180 dpi that is 1488.19, rounded to 1488 pixels.
        QCOMPARE(first.width(), qRound(210 / 25.4 * 180));

        const auto picture =
            run(clock, importPresentationDocument(QByteArray("jpeg bytes"), u"JPG"_s,
                                                  u"Stage.JPG"_s, clock));
        QCOMPARE(picture.size(), 1);
        QCOMPARE(picture.at(0).mimeType, u"image/jpeg"_s);
        QCOMPARE(picture.at(0).bytes, QByteArray("jpeg bytes"));
    }

    // A poster-sized page would need gigabytes at 180 dpi: the import fails before rendering
    // it, and returns none of the pages before it.
    void aPosterPageFailsTheWholeImport()
    {
        FakeClock clock;
        try {
            // Page 3 is 2000 mm square, about 14,173 pixels a side at 180 dpi, and two ordinary
            // pages come before it.
            run(clock, importPresentationDocument(pdfOf(5, 3), u"pdf"_s, u"Poster.pdf"_s, clock));
            QFAIL("A poster page must fail the import");
        } catch (const PresentationMediaUploadException &error) {
            QCOMPARE(error.messageKey(), u"presentation.media_pdf_page_too_large"_s);
        }
    }
};

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file and is visible nowhere else.
QTEST_MAIN(PresentationPreparationTest)
#include "test_presentation_preparation.moc"
