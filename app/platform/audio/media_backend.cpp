#include "audio/media_backend.h"

#include <QByteArray>
#include <QtGlobal>

namespace melodeck {

void selectMediaBackend()
{
#ifdef Q_OS_LINUX
    [[maybe_unused]] static const bool selected = [] {
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
        return true;
    }();
#endif
}

} // namespace melodeck
