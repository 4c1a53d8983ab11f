#pragma once

#include "async/clock.h"
#include "features/song_recordings/domain/recording_draft.h"

#include <QString>

namespace melodeck {

// A fraction of a duration as a position: whole milliseconds of the duration times the fraction,
// rounded half away from zero. Every fraction-to-position conversion of the recording controls
// uses it.
Milliseconds trimPosition(Microseconds duration, double fraction);

// Minutes (not padded, hours not shown) and two-digit seconds: 95 s reads "1:35".
QString formatRecordingDuration(Milliseconds duration);

} // namespace melodeck
