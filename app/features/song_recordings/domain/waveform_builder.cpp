#include "features/song_recordings/domain/waveform_builder.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MELODECK_WAVEFORM_SSE2 1
#endif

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

// The sum of the squares of the samples [from, to), exact in whole numbers. Eight samples a
// step where the processor has SSE2 (every x86-64 one): a pair's two squares add up to at
// most 2 × 32768², which an unsigned 32-bit lane holds, and the lanes go on in 64 bits.
quint64 sumOfSquares(const char *bytes, qint64 from, qint64 to)
{
    quint64 squares = 0;
    qint64 i = from;
#ifdef MELODECK_WAVEFORM_SSE2
    const __m128i zero = _mm_setzero_si128();
    __m128i wide = zero;
    for (; i + 8 <= to; i += 8) {
        const __m128i samples = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 2 * i));
        const __m128i pairs = _mm_madd_epi16(samples, samples);
        wide = _mm_add_epi64(wide, _mm_unpacklo_epi32(pairs, zero));
        wide = _mm_add_epi64(wide, _mm_unpackhi_epi32(pairs, zero));
    }
    alignas(16) quint64 lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i *>(lanes), wide);
    squares = lanes[0] + lanes[1];
#endif
    for (; i < to; ++i) {
        const qint64 sample = qFromLittleEndian<qint16>(bytes + 2 * i);
        squares += quint64(sample * sample);
    }
    return squares;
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
        const quint64 squares = sumOfSquares(bytes, starts[bucket], starts[bucket + 1]);
        const qint64 count = starts[bucket + 1] - starts[bucket];
        const double rms =
            count == 0 ? 0.0 : std::sqrt(double(squares) / 1073741824.0 / double(count));
        bars.append(shapeAmplitude(rms));
    }
    return bars;
}

} // namespace melodeck
