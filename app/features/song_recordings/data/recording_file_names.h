#pragma once

#include <QString>

namespace melodeck {

// The content type an upload names for a file, by its lower-cased extension ("audio/mp4" for
// ".m4a", … "application/octet-stream" for anything else).
QString contentTypeForFilename(const QString &fileName);

// The name a WAV upload sends: as it is with a ".wav" extension in any case, otherwise the
// trimmed base followed by ".wav" ("recording.wav" when the base is blank).
QString wavFilename(const QString &fileName);

} // namespace melodeck
