#pragma once

#include <QByteArray>

namespace melodeck {

// A JPEG by its leading bytes: more than 2 bytes starting FF D8 FF.
inline bool presentationImageIsJpeg(const QByteArray &bytes)
{
    return bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 &&
           static_cast<unsigned char>(bytes[2]) == 0xFF;
}

} // namespace melodeck
