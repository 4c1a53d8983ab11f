/*
 * Reads an image chosen for upload and, if it exceeds the limit, re-encodes it until it fits.
 * preparePresentationMediaImage gets the bytes and passes them to
 * compressPresentationBackgroundImage, which runs compressPresentationImageBytes on a background
 * worker. That function decodes once and gives encodePresentationImageToSize a callback, so the
 * search for quality and size holds no image code of its own. Failures on the worker reach the
 * caller as one exception type carrying a message key.
 */
#include "features/presentation_media/platform/presentation_image_preparation.h"

#include "async/background_work.h"
#include "components/presentation_image_format.h"
#include "core/state_error.h"
#include "imaging/jpeg_encoder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A 100-megapixel photo decodes to about 400 MB; Qt refuses more than 256 MB by default.
constexpr int kDecodeAllocationLimitMb = 1024;
// Ten halvings settle about a thousand candidate sides; on a longer image the search may stop
// earlier, with the best fit found so far.
constexpr int kMaxSearchEncodings = 10;

int roundedSide(double value)
{
    // A very thin image would round to nothing: 4000 × 1 scaled to a longest side of 1000 gives a
    // height of 0.25, which is raised to 1.
    return std::max(1, int(std::round(value)));
}

QByteArray encodePng(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A negative quality keeps the writer's default. PNG is lossless, so the value only changes
    // the compression effort, with 0 the strongest.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("The image cannot be written as PNG");
    return bytes;
}

} // namespace

std::optional<QByteArray> readPresentationMediaFileBytes(const std::optional<QByteArray> &bytes,
                                                         const std::optional<QString> &path)
{
    // Bytes already given win even when empty; the path is not tried then.
    if (bytes)
        return bytes;
    if (!path || path->isEmpty())
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QByteArray encodePresentationImageToSize(const PresentationImageEncode &encode, int width,
                                         int height, bool jpeg, qsizetype limit)
{
    // This first encoding also supplies the size from which the starting side is estimated further
    // down.
    const QByteArray full = encode(width, height, 100);
    if (full.size() <= limit)
        return full;
    // JPEG gives up quality before pixels, but not below 95. If 95 fits, 96 to 99 are bisected:
    // with 97 the highest that fits, 97 passes, 98 fails and 97 is returned. If 95 is too large,
    // the picture shrinks at quality 100 instead.
    if (jpeg) {
        QByteArray best = encode(width, height, 95);
        if (best.size() <= limit) {
            int low = 96;
            int high = 99;
            while (low <= high) {
                const int mid = (low + high) / 2;
                QByteArray attempt = encode(width, height, mid);
                if (attempt.size() > limit) {
                    high = mid - 1;
                } else {
                    low = mid + 1;
                    best = std::move(attempt);
                }
            }
            return best;
        }
    }
    const int longest = std::max(width, height);
    if (longest == 1)
        throw StateError("Could not fit image within the upload limit.");
    // The one-pixel version is tried first: if even that is too large, no side will do. It also
    // gives the loop a result to return when all its attempts are too large.
    QByteArray best =
        encode(roundedSide(double(width) / longest), roundedSide(double(height) / longest), 100);
    if (best.size() > limit)
        throw StateError("Could not fit image within the upload limit.");
    // Assumes the size grows with the area, hence the square root. A longest side of 6000 at four
    // times the limit starts at 6000 × √(1/4) = 3000.
    int side = int(std::floor(longest * std::sqrt(double(limit) / double(full.size()))));
    // Side 1 and the full side are already tried, so the search covers 2 to longest − 1. For a
    // longest side of 2 that range is empty and the one-pixel version is returned.
    side = std::clamp(side, 2, std::max(2, longest - 1));
    int low = 2;
    int high = longest - 1;
    int encodings = 0;
    while (low <= high && encodings < kMaxSearchEncodings) {
        QByteArray attempt = encode(roundedSide(double(width) * side / longest),
                                    roundedSide(double(height) * side / longest), 100);
        ++encodings;
        if (attempt.size() > limit) {
            high = side - 1;
        } else {
            low = side + 1;
            best = std::move(attempt);
        }
        // Only the first attempt uses the estimate; from here on it is plain bisection. If 3000 of
        // 6000 is too large, the next side is (2 + 2999) / 2 = 1500.
        side = (low + high) / 2;
    }
    return best;
}

PresentationImageCompression compressPresentationImageBytes(const QByteArray &bytes,
                                                            qsizetype limit)
{
    // This is a process-wide Qt setting and has to be raised before the read below.
    QImageReader::setAllocationLimit(kDecodeAllocationLimitMb);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // EXIF orientation turns the pixels before anything else.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw PresentationImageFormatError("Could not decode image.");
    // JPEG stays JPEG; any other format comes out as PNG.
    const bool jpeg = presentationImageIsJpeg(bytes);
    const TurboJpegEncoder jpegEncoder;
    QImage resized;
    QSize resizedSize;
    const PresentationImageEncode encode = [&](int width, int height, int quality) {
        const QImage *picture = &image;
        if (QSize(width, height) != image.size()) {
            // The last resized copy serves a size asked for again.
            if (resizedSize != QSize(width, height)) {
                // Scaling starts from the decoded image each time, so blur does not build up over
                // the attempts. Both sides are already in proportion, so the aspect ratio need not
                // be enforced again.
                resized =
                    image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                resizedSize = QSize(width, height);
            }
            picture = &resized;
        }
        if (jpeg)
            return jpegEncoder.encode(*picture, quality);
        // PNG ignores the requested quality. The second, slower encoding is made only when the
        // first exceeds the limit, and kept only if it is smaller.
        QByteArray png = encodePng(*picture, -1);
        if (png.size() > limit) {
            QByteArray smallest = encodePng(*picture, 0);
            if (smallest.size() < png.size())
                png = std::move(smallest);
        }
        return png;
    };
    return {encodePresentationImageToSize(encode, image.width(), image.height(), jpeg, limit),
            jpeg ? u"jpg"_s : u"png"_s};
}

QCoro::Task<std::optional<PresentationImageCompression>>
compressPresentationBackgroundImage(QByteArray bytes)
{
    if (bytes.size() <= kPresentationImageLimit)
        co_return std::nullopt;
    try {
        auto working = runInBackground(
            [bytes] { return compressPresentationImageBytes(bytes, kPresentationImageLimit); });
        co_return co_await working;
    } catch (const PresentationImageFormatError &) {
        throw PresentationBackgroundImageCompressionException(
            u"presentation.background_image_unreadable"_s);
    } catch (...) {
        // This also covers the StateError of an image that cannot be made small enough.
        throw PresentationBackgroundImageCompressionException(
            u"presentation.background_compression_failed"_s);
    }
}

QCoro::Task<PresentationMediaUploadFile>
preparePresentationMediaImage(PresentationMediaUploadFile file)
{
    const std::optional<QByteArray> bytes = readPresentationMediaFileBytes(file.bytes, file.path);
    if (!bytes || bytes->isEmpty())
        throw PresentationBackgroundImageCompressionException(
            u"presentation.background_image_unreadable"_s);
    auto compressing = compressPresentationBackgroundImage(*bytes);
    const std::optional<PresentationImageCompression> result = co_await compressing;
    if (!result) {
        file.bytes = *bytes;
        co_return file;
    }
    // The path is cleared because the file on disk no longer matches the recompressed bytes.
    PresentationMediaUploadFile prepared{.name = file.name,
                                         .filename = withoutLastExtension(file.filename) + u'.' +
                                                     result->extension,
                                         .bytes = result->bytes,
                                         .path = std::nullopt};
    co_return prepared;
}

} // namespace melodeck
