/*
 * Builds a QML file's resource address from its name without the extension.
 */
#include "features/song_recordings/presentation/song_recordings_screens.h"

namespace melodeck {

QUrl songRecordingsScreenUrl(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/Melodeck/SongRecordings/%1.qml").arg(name));
}

} // namespace melodeck
