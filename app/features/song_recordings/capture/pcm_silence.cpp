/*
 * Counts the exact zero samples that open a 16-bit little-endian take and cuts them off by
 * duration.
 */
#include "features/song_recordings/capture/pcm_silence.h"

#include "features/song_recordings/domain/recording_format.h"

#include <QtEndian>

#include <algorithm>

namespace melodeck {

qint64 leadingSilentSamples(QByteArrayView pcm)
{
    const qint64 samples = pcm.size() / 2;
    qint64 silent = 0;
    while (silent < samples && qFromLittleEndian<qint16>(pcm.data() + 2 * silent) == 0)
        ++silent;
    return silent;
}

Microseconds initialSilentPcmDuration(QByteArrayView pcm)
{
    return Microseconds(leadingSilentSamples(pcm) * 1'000'000 / kTakeSampleRate);
}

QByteArrayView trimPcm16Bytes(QByteArrayView pcm, Microseconds silence)
{
    if (silence.count() <= 0 || pcm.isEmpty())
        return pcm;
    qint64 skip =
        std::clamp<qint64>(silence.count() * kTakeSampleRate / 1'000'000 * 2, 0, pcm.size());
    // Clamping to an odd-sized buffer can give an odd offset; stepping back one byte keeps the
    // view on a sample boundary.
    skip -= skip % 2;
    return pcm.sliced(skip);
}

} // namespace melodeck
