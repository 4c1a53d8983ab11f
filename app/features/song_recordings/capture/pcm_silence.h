#pragma once

#include "features/song_recordings/domain/recording_draft.h"

#include <QByteArrayView>

namespace melodeck {

// The number of samples at the take's start that are exactly zero.
qint64 leadingSilentSamples(QByteArrayView pcm);

// That run as a duration at 44.1 kHz (whole microseconds, rounded down).
Microseconds initialSilentPcmDuration(QByteArrayView pcm);

// The bytes after that silence, as a view. The microsecond round trip can keep one silent
// sample more than counted (100 silent samples are cut as 99).
QByteArrayView trimPcm16Bytes(QByteArrayView pcm, Microseconds silence);

} // namespace melodeck
