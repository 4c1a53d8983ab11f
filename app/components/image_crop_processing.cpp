/*
 * Turns picked bytes into an upright image, and later an area of that image into a JPEG. Decoding
 * goes from cheap checks to costly ones: byte count, leading bytes, the size from the header, then
 * the pixels. Cropping cuts, resizes and encodes, then decodes its own output before handing it
 * out.
 */
#include "components/image_crop_processing.h"

#include "components/catmull_rom_resampler.h"
#include "components/presentation_image_format.h"
#include "components/supported_entity_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace melodeck {

DecodedImage decodeImageForCrop(const QByteArray &bytes, const ImageDecodeLimits &limits)
{
    if (bytes.size() > limits.maxFileBytes)
        return {{}, DecodedImage::TooLarge};
    if (!isSupportedEntityImage(bytes))
        return {{}, DecodedImage::Unsupported};
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The allocation limit is global to QImageReader, so it is saved here and put back before the
    // single return below. An early return in between would leave it changed for other readers.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(limits.allocationLimitMb);
    DecodedImage decoded;
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > limits.maxPixels) {
        decoded.failure = DecodedImage::TooLarge;
    } else if (!reader.read(&decoded.image)) {
        // A size the allocation limit refused reads as a failure too.
        const qint64 limitBytes = qint64(limits.allocationLimitMb) * 1024 * 1024;
        // Estimates 4 bytes per pixel. With the default limits 48,000,000 pixels need 192,000,000
        // bytes, under the 268,435,456 allowed, so a failed read is then Undecodable; TooLarge
        // arises here only with other limits.
        decoded.failure = size.isValid() && qint64(size.width()) * size.height() * 4 > limitBytes
                              ? DecodedImage::TooLarge
                              : DecodedImage::Undecodable;
    }
    QImageReader::setAllocationLimit(previousLimit);
    return decoded;
}

std::optional<QByteArray> cropToPreset(const QImage &source, const QRectF &area,
                                       ImageCropPreset preset)
{
    const ImageCropPresetSpec spec = imageCropPresetSpec(preset);
    // Rounds outward to whole pixels before clipping: an area from x 10.4 to 20.2 takes columns 10
    // to 20.
    const QRect cut = area.toAlignedRect().intersected(source.rect());
    if (source.isNull() || cut.isEmpty())
        return std::nullopt;
    const QImage scaled =
        resampleCatmullRom(source.copy(cut).convertToFormat(QImage::Format_RGB32), spec.output)
            .convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    if (!writer.write(scaled))
        return std::nullopt;
    const QImage check = QImage::fromData(bytes, "JPEG");
    if (!presentationImageIsJpeg(bytes) || check.size() != spec.output)
        return std::nullopt;
    return bytes;
}

} // namespace melodeck
