/*
 * Compresses a QImage in one libturbojpeg call. The picture is first brought to one 32-bit format,
 * and the finished bytes are copied into a QByteArray. Deleters release the library's handle and
 * buffer on every way out, a throw included.
 */
#include "imaging/jpeg_encoder.h"

#include <turbojpeg.h>

#include <QSysInfo>

#include <algorithm>
#include <memory>

namespace melodeck {

namespace {

struct HandleCloser
{
    void operator()(void *handle) const { tjDestroy(handle); }
};

struct BufferFreer
{
    void operator()(unsigned char *buffer) const { tjFree(buffer); }
};

} // namespace

QByteArray TurboJpegEncoder::encode(const QImage &image, int quality) const
{
    if (image.isNull())
        throw JpegEncodeError("There is no picture to write");
    // 32-bit pixels in memory order B, G, R, X on little-endian machines; alpha is dropped.
    const QImage pixels = image.format() == QImage::Format_RGB32
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    // The pixel 0xff112233 lies in memory as 33 22 11 ff on a little-endian machine and as ff 11
    // 22 33 on a big-endian one.
    const int format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    const std::unique_ptr<void, HandleCloser> handle(tjInitCompress());
    if (!handle)
        throw JpegEncodeError("The JPEG encoder could not start");
    // A null pointer makes the library allocate the buffer itself.
    unsigned char *output = nullptr;
    unsigned long size = 0;
    // The row length is passed in bytes, since rows may be padded. A quality of 0 becomes 1, and
    // 150 becomes 100.
    const int result = tjCompress2(handle.get(), pixels.constBits(), pixels.width(),
                                   static_cast<int>(pixels.bytesPerLine()), pixels.height(), format,
                                   &output, &size, TJSAMP_444, std::clamp(quality, 1, 100), 0);
    // Owned before the check, so a buffer left by a failed call is freed too.
    const std::unique_ptr<unsigned char, BufferFreer> owned(output);
    if (result != 0 || !output)
        throw JpegEncodeError(tjGetErrorStr2(handle.get()));
    return QByteArray(reinterpret_cast<const char *>(output), static_cast<qsizetype>(size));
}

} // namespace melodeck
