#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <stdexcept>

namespace melodeck {

// A download that did not bring a whole successful body.
class RecordingDownloadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The cache file of a saved recording: "melodeck-recording-" + id + the playback URL's
// extension when it is 1 to 8 ASCII letters or digits, else ".audio", so no address steers
// the path.
QString savedRecordingCacheFileName(qint64 recordingId, const QString &playbackUrl);

// Downloads the address into `path` with a plain client of its own (none of the service's
// headers: the address is self-sufficient), streamed to "<path>.part" and renamed into place
// only when a 2xx reply's body arrived whole. Throws RecordingDownloadError otherwise; the
// partial file is removed.
QCoro::Task<> downloadRecordingFile(QUrl url, QString path);

} // namespace melodeck
