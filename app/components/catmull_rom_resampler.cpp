/*
 * Resizes images with a separable cubic filter. tapsFor works out once per axis which source
 * samples feed each target position and with what weights, and resampleCatmullRom applies them
 * across the rows and then down the columns. Between the passes the channels stay unrounded
 * doubles, so rounding and clamping happen once, in pixelFrom.
 */
#include "components/catmull_rom_resampler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace melodeck {

// Weights turn negative between 1 and 2, which keeps edges crisp. Halfway between samples the four
// weights are -0.0625, 0.5625, 0.5625 and -0.0625, which sum to 1.
double catmullRomWeight(double t)
{
    constexpr double a = -0.5;
    t = std::abs(t);
    if (t < 1)
        return ((a + 2) * t - (a + 3)) * t * t + 1;
    if (t < 2)
        return ((a * t - 5 * a) * t + 8 * a) * t - 4 * a;
    return 0;
}

namespace {

// For each output position along one axis: the first source index and the weights
// (summing to 1) of the source samples from there on.
struct Taps
{
    int first = 0;
    std::vector<double> weights;
};

std::vector<Taps> tapsFor(int sourceLength, int targetLength)
{
    const double ratio = double(sourceLength) / targetLength;
    const double stretch = std::max(1.0, ratio); // widen the filter when shrinking
    const double support = 2 * stretch;
    std::vector<Taps> all(targetLength);
    for (int i = 0; i < targetLength; ++i) {
        // Maps pixel centres to pixel centres: shrinking 4 samples to 2 puts target 0 at 0.5,
        // midway between sources 0 and 1.
        const double centre = (i + 0.5) * ratio - 0.5;
        // first and last lie strictly inside the support, as the weight at its ends is zero. In
        // the 4 to 2 example, target 0 spans -3 to 4.
        const int first = static_cast<int>(std::floor(centre - support)) + 1;
        const int last = static_cast<int>(std::ceil(centre + support)) - 1;
        Taps &taps = all[i];
        taps.first = std::clamp(first, 0, sourceLength - 1);
        double sum = 0;
        // Samples beyond the edges repeat the edge sample.
        std::vector<double> weights(std::max(0, last - taps.first + 1), 0.0);
        int lastUsed = taps.first;
        for (int s = first; s <= last; ++s) {
            const double w = catmullRomWeight((s - centre) / stretch);
            const int index = std::clamp(s, 0, sourceLength - 1);
            // Several positions outside the image clamp to the same edge index, so weights must be
            // added up and not assigned.
            weights[index - taps.first] += w;
            lastUsed = std::max(lastUsed, index);
            sum += w;
        }
        // Drops the unused tail; resampleCatmullRom reads as many source samples as there are
        // weights, so extra entries would run past the edge.
        weights.resize(lastUsed - taps.first + 1);
        // A widened filter sums to roughly the stretch and not to 1; without this division a
        // shrunk image would come out too bright.
        for (double &w : weights)
            w /= sum;
        taps.weights = std::move(weights);
    }
    return all;
}

QRgb pixelFrom(const double channels[4])
{
    // The negative weights can push a channel below 0 or above 255.
    auto clampByte = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    const int alpha = clampByte(channels[3]);
    // Premultiplied: no colour channel may exceed the alpha.
    return qRgba(std::min(clampByte(channels[0]), alpha), std::min(clampByte(channels[1]), alpha),
                 std::min(clampByte(channels[2]), alpha), alpha);
}

} // namespace

QImage resampleCatmullRom(const QImage &source, const QSize &size)
{
    if (source.isNull() || size.isEmpty())
        return {};
    // Premultiplied channels keep the colour of transparent pixels from bleeding into their
    // neighbours.
    const QImage input = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int sw = input.width();
    const int sh = input.height();
    const int tw = size.width();
    const int th = size.height();

    // Rows first, into a buffer of doubles (tw × sh × 4).
    const std::vector<Taps> across = tapsFor(sw, tw);
    // The size_t casts keep the products from overflowing int for large images.
    std::vector<double> rows(size_t(tw) * sh * 4);
    for (int y = 0; y < sh; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(input.constScanLine(y));
        for (int x = 0; x < tw; ++x) {
            const Taps &taps = across[x];
            double c[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < taps.weights.size(); ++k) {
                const QRgb p = line[taps.first + k];
                const double w = taps.weights[k];
                c[0] += w * qRed(p);
                c[1] += w * qGreen(p);
                c[2] += w * qBlue(p);
                c[3] += w * qAlpha(p);
            }
            std::copy(c, c + 4, &rows[(size_t(y) * tw + x) * 4]);
        }
    }

    const std::vector<Taps> down = tapsFor(sh, th);
    QImage output(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < th; ++y) {
        const Taps &taps = down[y];
        auto *line = reinterpret_cast<QRgb *>(output.scanLine(y));
        for (int x = 0; x < tw; ++x) {
            double c[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < taps.weights.size(); ++k) {
                // The first pass left sh rows of tw pixels, so taps.first + k is a source row and
                // x already a target column.
                const double *p = &rows[(size_t(taps.first + k) * tw + x) * 4];
                const double w = taps.weights[k];
                for (int ch = 0; ch < 4; ++ch)
                    c[ch] += w * p[ch];
            }
            line[x] = pixelFrom(c);
        }
    }
    return output;
}

} // namespace melodeck
