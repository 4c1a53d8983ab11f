#pragma once

#include <QByteArrayView>
#include <QList>

namespace melodeck {

// The 72-bar summary drawn for a take.
class WaveformBuilder
{
public:
    static constexpr int kBarCount = 72;

    // 72 heights in 0..1 from 16-bit little-endian mono samples; empty for fewer than two
    // bytes. One pass over the samples, no allocation per sample.
    static QList<double> fromPcm16Bytes(QByteArrayView pcm);
    // The height of a bucket with that RMS: 0 up to 0.012, full from about 0.259.
    static double shapeAmplitude(double rms);
};

} // namespace melodeck
