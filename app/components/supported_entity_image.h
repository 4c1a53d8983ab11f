#pragma once

#include <QByteArray>

namespace melodeck {

// Whether picked bytes are a JPEG, PNG or WebP image by their leading bytes; nothing else
// (GIF, BMP, HEIC) passes.
bool isSupportedEntityImage(const QByteArray &bytes);

} // namespace melodeck
