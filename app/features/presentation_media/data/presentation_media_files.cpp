/*
 * A single table of extensions and content types serves both uploads and pickers, so a format
 * added there reaches the two at once. Names are split at their last dot, and the text after it is
 * the key for the table. Progress helpers turn raw byte counts into a fraction or a finished flag;
 * nothing here opens a file or keeps state.
 */
#include "features/presentation_media/data/presentation_media_files.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

struct ContentTypeEntry
{
    QLatin1StringView extension;
    QLatin1StringView contentType;
};

// The table's order is also the order of the picker's list.
constexpr ContentTypeEntry kContentTypes[] = {
    {"jpg"_L1, "image/jpeg"_L1},      {"jpeg"_L1, "image/jpeg"_L1}, {"png"_L1, "image/png"_L1},
    {"webp"_L1, "image/webp"_L1},     {"mp4"_L1, "video/mp4"_L1},   {"m4v"_L1, "video/x-m4v"_L1},
    {"mov"_L1, "video/quicktime"_L1}, {"webm"_L1, "video/webm"_L1},
};

} // namespace

std::optional<QString> presentationMediaContentType(const QString &extension)
{
    const QString lower = extension.toLower();
    for (const ContentTypeEntry &entry : kContentTypes) {
        if (entry.extension == lower)
            return QString(entry.contentType);
    }
    return std::nullopt;
}

QString presentationMediaExtension(const QString &fileName)
{
    // "Live.Set.JPG" gives "jpg"; a name ending in a dot gives an empty extension, which the table
    // does not match.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
}

QString withoutLastExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

bool isVideoContentType(const QString &contentType)
{
    return contentType.startsWith("video/"_L1);
}

QStringList presentationMediaExtensions(bool imagesOnly)
{
    QStringList extensions;
    for (const ContentTypeEntry &entry : kContentTypes) {
        if (!imagesOnly || entry.contentType.startsWith("image/"_L1))
            extensions.append(QString(entry.extension));
    }
    return extensions;
}

PresentationMediaUploadFile pickedUploadFile(const QString &path, const QString &name)
{
    return {.name = name.isEmpty() ? std::nullopt : std::optional(name),
            .filename = QFileInfo(path).fileName(),
            .bytes = std::nullopt,
            .path = path};
}

bool uploadSent(qint64 sent, qint64 total)
{
    // With a total of 0 nothing counts as sent, although 0 >= 0 holds.
    return total >= 1 && sent >= total;
}

std::optional<double> uploadProgress(qint64 sent, qint64 total)
{
    if (total < 1)
        return std::nullopt;
    // 50 of 200 gives 0.25; a count past the total, such as 210 of 200, stays at 1.0.
    return std::clamp(double(sent) / double(total), 0.0, 1.0);
}

} // namespace melodeck
