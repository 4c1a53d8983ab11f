#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>

namespace melodeck {

class JpegEncodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes pictures as baseline JPEG with full chroma resolution (4:4:4, no subsampling), so
// thin coloured lines such as chord symbols stay sharp. The file carries no orientation tag:
// the pixels are written as they stand.
class JpegEncoder
{
public:
    virtual ~JpegEncoder() = default;
    // Quality 1..100; throws JpegEncodeError when the picture cannot be written.
    virtual QByteArray encode(const QImage &image, int quality) const = 0;
};

// The encoder over libturbojpeg.
class TurboJpegEncoder final : public JpegEncoder
{
public:
    QByteArray encode(const QImage &image, int quality) const override;
};

} // namespace melodeck
