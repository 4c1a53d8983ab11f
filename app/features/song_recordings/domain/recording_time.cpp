/*
 * Converts between durations, positions and their display text for the recording controls.
 */
#include "features/song_recordings/domain/recording_time.h"

#include <cmath>

namespace melodeck {

Milliseconds trimPosition(Microseconds duration, double fraction)
{
    const qint64 wholeMs = duration.count() / 1000;
    // NaN counts as the start, as llround has no defined result for it. Half of 10,001 ms is
    // 5000.5 and gives 5001.
    const double position = double(wholeMs) * (std::isnan(fraction) ? 0.0 : fraction);
    return Milliseconds(std::llround(position));
}

QString formatRecordingDuration(Milliseconds duration)
{
    const qint64 seconds = duration.count() / 1000;
    return QStringLiteral("%1:%2")
        .arg((seconds / 60) % 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace melodeck
