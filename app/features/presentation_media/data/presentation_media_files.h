#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace melodeck {

// The content type of a media file by its extension (compared in lower case): jpg, jpeg,
// png, webp, mp4, m4v, mov, webm. PDF is not among them: documents become PNG pages first.
std::optional<QString> presentationMediaContentType(const QString &extension);
// The part of the file name after its last ".", in lower case; empty without a ".".
QString presentationMediaExtension(const QString &fileName);
// The file name without its last extension (a final "." and what follows).
QString withoutLastExtension(const QString &fileName);
bool isVideoContentType(const QString &contentType);
// The extensions a picker offers, all or only the images'.
QStringList presentationMediaExtensions(bool imagesOnly);

// A file to upload: its display name, its file name (whose extension decides the content
// type), and its bytes or a local path to read or stream instead.
struct PresentationMediaUploadFile
{
    std::optional<QString> name;
    QString filename;
    std::optional<QByteArray> bytes;
    std::optional<QString> path;

    PresentationMediaUploadFile copyWith(QByteArray newBytes,
                                         std::optional<QString> newFilename = {}) const
    {
        PresentationMediaUploadFile copy = *this;
        copy.bytes = std::move(newBytes);
        if (newFilename)
            copy.filename = *newFilename;
        return copy;
    }
};

// A file picked from the computer: its name (none when empty) and path, read or streamed later.
PresentationMediaUploadFile pickedUploadFile(const QString &path, const QString &name);

// All bytes are sent (the service is answering): a total above 0 reached.
bool uploadSent(qint64 sent, qint64 total);
// sent / total within 0..1; none without a total.
std::optional<double> uploadProgress(qint64 sent, qint64 total);

// A media failure shown to the operator by its translation key.
class PresentationMediaUploadException : public std::runtime_error
{
public:
    explicit PresentationMediaUploadException(QString messageKey)
        : std::runtime_error(messageKey.toStdString()), m_messageKey(std::move(messageKey))
    {
    }
    const QString &messageKey() const { return m_messageKey; }

private:
    QString m_messageKey;
};

} // namespace melodeck
