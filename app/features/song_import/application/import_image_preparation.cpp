/*
 * Brings a picked photo under the upload limit. A file already within it is returned untouched;
 * otherwise the photo is decoded once and encoded at each entry of photoRecompressionSteps in turn
 * until a JPEG fits. Decoding failures, encoder errors and running out of steps end in nullopt,
 * while an exception from reading the file passes through to the caller.
 */
#include "features/song_import/application/import_image_preparation.h"

#include "components/image_crop_processing.h"
#include "imaging/jpeg_encoder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Each step starts from the decoded photo, never from an earlier step's result.
QImage fitted(const QImage &decoded, int longestSide)
{
    // A photo within the step's size is never enlarged, so between such steps only the quality
    // drops.
    if (decoded.width() <= longestSide && decoded.height() <= longestSide)
        return decoded;
    // Scaling by the longer side keeps the proportions: 4000 x 3000 with a longest side of 2000
    // becomes 2000 x 1500.
    return decoded.width() < decoded.height()
               ? decoded.scaledToHeight(longestSide, Qt::SmoothTransformation)
               : decoded.scaledToWidth(longestSide, Qt::SmoothTransformation);
}

} // namespace

std::optional<ImportFile> prepareImageForImport(const ImportFile &photo, const JpegEncoder &encoder,
                                                qint64 microsecondsSinceEpoch)
{
    if (photo.length() <= importPhotoByteLimit)
        return photo;
    // Photos are read upright, by their orientation tag.
    const DecodedImage decoded =
        decodeImageForCrop(photo.read(), ImageDecodeLimits{.maxFileBytes = 200 * 1024 * 1024});
    if (decoded.failure != DecodedImage::None)
        return std::nullopt;
    for (const PhotoRecompressionStep &step : photoRecompressionSteps) {
        QByteArray jpeg;
        try {
            jpeg = encoder.encode(fitted(decoded.image, step.longestSide), step.quality);
        } catch (const JpegEncodeError &) {
            return std::nullopt;
        }
        if (jpeg.size() <= importPhotoByteLimit)
            return ImportFile::inMemory(std::move(jpeg),
                                        u"song-import-%1.jpg"_s.arg(microsecondsSinceEpoch),
                                        u"image/jpeg"_s);
    }
    return std::nullopt;
}

} // namespace melodeck
