#pragma once

#include "components/image_crop_preset.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <optional>

namespace melodeck {

// How big a picked image may be before it is decoded on the UI thread.
struct ImageDecodeLimits
{
    qint64 maxFileBytes = 30 * 1024 * 1024;
    qint64 maxPixels = 48'000'000;
    int allocationLimitMb = 256;
};

struct DecodedImage
{
    enum Failure { None, TooLarge, Unsupported, Undecodable };
    QImage image;
    Failure failure = None;
};

// Decodes picked bytes for the crop view: JPEG, PNG or WebP by their leading bytes, turned
// upright by their orientation tag, refused beyond the limits before any pixel is decoded.
DecodedImage decodeImageForCrop(const QByteArray &bytes, const ImageDecodeLimits &limits = {});

// The area of `source` (in its pixels, cut to the image) resized to the preset's exact size
// and written as a JPEG of quality 85; nothing when the result would not read back as one.
std::optional<QByteArray> cropToPreset(const QImage &source, const QRectF &area,
                                       ImageCropPreset preset);

} // namespace melodeck
