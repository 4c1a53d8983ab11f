#pragma once

#include <QString>
#include <QUrl>

namespace melodeck {

// The address of one of the recordings' QML files ("RecordingUploadOverlay").
QUrl songRecordingsScreenUrl(const QString &name);

} // namespace melodeck
