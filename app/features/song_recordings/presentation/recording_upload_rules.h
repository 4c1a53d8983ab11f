#pragma once

#include "features/song_recordings/upload/song_recording_upload_job.h"

#include <QColor>
#include <QString>

#include <optional>

namespace melodeck {

// Where the upload card floats and how it looks, by the job's status.
namespace RecordingUploadRules {

struct Placement
{
    bool compact = false;
    double bottom = 32;
    double right = 24;
    double width = 360;
};
// Compact below 600: the larger of the bottom padding and inset, 64 more at the root (the
// navigator cannot go back), 12 more; 12 from the right and the width less 24. Wide: 360 wide,
// 24 from the right and 32 from the bottom.
Placement placement(double screenWidth, double bottomPadding, double bottomInset, bool canGoBack);

struct Look
{
    QColor color;
    QString titleKey;
    int icon = 0;
};
Look look(SongRecordingUploadStatus status);

// "46%" for 0.456; the progress is held to 0..1 first.
QString percentText(double progress);

} // namespace RecordingUploadRules

} // namespace melodeck
