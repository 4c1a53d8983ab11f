#include "features/song_recordings/domain/waveform_builder.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

namespace melodeck {

namespace {

constexpr int kBars = WaveformBuilder::kBarCount;

// The bucket of sample i as the format defines it: floor(i ÷ samples × 72) in floating
// arithmetic, held to 0..71.
int bucketOf(qint64 i, qint64 samples)
{
    const double at = std::floor(double(i) / double(samples) * double(kBars));
    return int(std::clamp(at, 0.0, double(kBars - 1)));
}

// The first sample of each bucket (and the sample count at the end), computed once with the
// same rule, so the pass over the samples needs no division.
std::array<qint64, kBars + 1> bucketStarts(qint64 samples)
{
    std::array<qint64, kBars + 1> starts{};
    starts[kBars] = samples;
    for (int bucket = 1; bucket < kBars; ++bucket) {
        auto first = std::clamp<qint64>(
            qint64(std::ceil(double(bucket) * double(samples) / double(kBars))), 0, samples);
        while (first > 0 && bucketOf(first - 1, samples) >= bucket)
            --first;
        while (first < samples && bucketOf(first, samples) < bucket)
            ++first;
        starts[bucket] = std::max(first, starts[bucket - 1]);
    }
    return starts;
}

} // namespace

double WaveformBuilder::shapeAmplitude(double rms)
{
    if (!(rms > 0.012))
        return 0.0;
    const double normalized = std::clamp((rms - 0.012) / 0.988, 0.0, 1.0);
    const double boosted = std::clamp(normalized * 4.0, 0.0, 1.0);
    return std::pow(boosted, 0.72);
}

QList<double> WaveformBuilder::fromPcm16Bytes(QByteArrayView pcm)
{
    const qint64 samples = pcm.size() / 2;
    if (samples == 0)
        return {};
    const std::array<qint64, kBars + 1> starts = bucketStarts(samples);
    const char *bytes = pcm.data();
    QList<double> bars;
    bars.reserve(kBars);
    for (int bucket = 0; bucket < kBars; ++bucket) {
        // Squares of whole samples add up exactly; (s ÷ 32768)² is the sum ÷ 2^30.
        quint64 squares = 0;
        for (qint64 i = starts[bucket]; i < starts[bucket + 1]; ++i) {
            const qint64 sample = qFromLittleEndian<qint16>(bytes + 2 * i);
            squares += quint64(sample * sample);
        }
        const qint64 count = starts[bucket + 1] - starts[bucket];
        const double rms =
            count == 0 ? 0.0 : std::sqrt(double(squares) / 1073741824.0 / double(count));
        bars.append(shapeAmplitude(rms));
    }
    return bars;
}

} // namespace melodeck
