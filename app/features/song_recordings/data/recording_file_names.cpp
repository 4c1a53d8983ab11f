/*
 * Derives upload names and content types from the text of a file name alone, without looking at
 * the file; both functions rely on extensionOf for a case-blind match.
 */
#include "features/song_recordings/data/recording_file_names.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The extension with its dot, lower-cased; empty without one.
QString extensionOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

} // namespace

QString contentTypeForFilename(const QString &fileName)
{
    static const QHash<QString, QString> types{
        {u".m4a"_s, u"audio/mp4"_s},   {u".mp3"_s, u"audio/mpeg"_s},  {u".ogg"_s, u"audio/ogg"_s},
        {u".opus"_s, u"audio/opus"_s}, {u".webm"_s, u"audio/webm"_s}, {u".wav"_s, u"audio/wav"_s},
    };
    // A name without a dot yields an empty extension, which is no key of the table and so takes
    // the fallback.
    return types.value(extensionOf(fileName), u"application/octet-stream"_s);
}

QString wavFilename(const QString &fileName)
{
    if (extensionOf(fileName) == u".wav"_s)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Only the last extension is replaced: "a.b.mp3" becomes "a.b.wav", while ".m4a" leaves no
    // base.
    const QString base = (dot < 0 ? fileName : fileName.left(dot)).trimmed();
    return (base.isEmpty() ? u"recording"_s : base) + u".wav"_s;
}

} // namespace melodeck
