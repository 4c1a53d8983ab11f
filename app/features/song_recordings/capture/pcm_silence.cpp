#include "features/song_recordings/capture/pcm_silence.h"

#include <QtEndian>

#include <algorithm>

namespace melodeck {

namespace {
constexpr qint64 kSampleRate = 44100;
}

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
    return Microseconds(leadingSilentSamples(pcm) * 1'000'000 / kSampleRate);
}

QByteArrayView trimPcm16Bytes(QByteArrayView pcm, Microseconds silence)
{
    if (silence.count() <= 0 || pcm.isEmpty())
        return pcm;
    qint64 skip = std::clamp<qint64>(silence.count() * kSampleRate / 1'000'000 * 2, 0, pcm.size());
    skip -= skip % 2;
    return pcm.sliced(skip);
}

} // namespace melodeck
