/*
 * Recognises an image by its signature alone, without decoding it.
 */
#include "components/supported_entity_image.h"

#include "components/presentation_image_format.h"

namespace melodeck {

bool isSupportedEntityImage(const QByteArray &bytes)
{
    if (presentationImageIsJpeg(bytes))
        return true;
    if (bytes.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1A\n")))
        return true;
    // A RIFF header has a four-byte size after its tag, so the format name sits at offset 8.
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

} // namespace melodeck
