#include "audio/media_backend.h"

#include "logging/library_logs.h"

#include <QByteArray>
#include <QList>
#include <QMediaFormat>
#include <QtGlobal>

namespace melodeck {

void selectMediaBackend()
{
#ifdef Q_OS_LINUX
    [[maybe_unused]] static const bool selected = [] {
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
        // Brings the back end, and FFmpeg with it, in now: its log is quiet before it decodes.
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode);
        quietFfmpegLog();
        return true;
    }();
#endif
}

} // namespace melodeck
