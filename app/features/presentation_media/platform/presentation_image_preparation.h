#pragma once

#include "features/presentation_media/data/presentation_media_files.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace melodeck {

// The largest image the service takes, inclusive.
inline constexpr qsizetype kPresentationImageLimit = 15'728'640;

// An image that cannot be prepared: "presentation.background_image_unreadable" or
// "presentation.background_compression_failed".
class PresentationBackgroundImageCompressionException : public std::runtime_error
{
public:
    explicit PresentationBackgroundImageCompressionException(QString messageKey)
        : std::runtime_error(messageKey.toStdString()), m_messageKey(std::move(messageKey))
    {
    }
    const QString &messageKey() const { return m_messageKey; }

private:
    QString m_messageKey;
};

// Bytes the image codec cannot decode ("Could not decode image.").
class PresentationImageFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct PresentationImageCompression
{
    QByteArray bytes;
    // "jpg" or "png".
    QString extension;
};

// The given bytes; else none without a path; else the whole file (none when it cannot be read).
std::optional<QByteArray> readPresentationMediaFileBytes(const std::optional<QByteArray> &bytes,
                                                         const std::optional<QString> &path);

// Encodes (width, height, quality 1..100) into bytes.
using PresentationImageEncode = std::function<QByteArray(int, int, int)>;
// The largest encoding within `limit`: quality first for JPEG, then the longest side by a
// binary search. Throws StateError "Could not fit image within the upload limit.".
QByteArray encodePresentationImageToSize(const PresentationImageEncode &encode, int width,
                                         int height, bool jpeg,
                                         qsizetype limit = kPresentationImageLimit);
// The worker's part: decode (EXIF orientation applied), then encode to fit. Throws
// PresentationImageFormatError for bytes that are no image.
PresentationImageCompression compressPresentationImageBytes(const QByteArray &bytes,
                                                            qsizetype limit);

// None within the limit; else the recompressed image, made on a background worker.
QCoro::Task<std::optional<PresentationImageCompression>>
compressPresentationBackgroundImage(QByteArray bytes);
// The file ready for upload: its bytes read and, above the limit, recompressed (the file name
// then takes the new format's extension and the path goes).
QCoro::Task<PresentationMediaUploadFile>
preparePresentationMediaImage(PresentationMediaUploadFile file);

} // namespace melodeck
