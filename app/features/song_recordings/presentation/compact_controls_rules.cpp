/*
 * Pure functions for the playback controls and the trim editor: they keep no state, and their
 * results depend on the arguments alone. Widths, counts and durations of zero are answered with a
 * plain value instead of a division.
 */
#include "features/song_recordings/presentation/compact_controls_rules.h"

#include "core/max_contrast.h"

#include <algorithm>
#include <cmath>

namespace melodeck::CompactControlsRules {

ButtonColors buttonColors(const QColor &color, bool disabled, bool keepsEnabledLook)
{
    ButtonColors colors;
    colors.usesDisabledColors = disabled && !keepsEnabledLook;
    if (colors.usesDisabledColors) {
        colors.fill = QColor::fromRgbF(1, 1, 1, 0.12f);
        colors.foreground = QColor::fromRgbF(1, 1, 1, 0.38f);
    } else {
        colors.fill = color;
        colors.foreground = maxContrast({color});
    }
    return colors;
}

QList<double> resample(const QList<double> &values, int count)
{
    if (count < 1)
        return {};
    if (values.isEmpty())
        return QList<double>(count, 0.0);
    const qsizetype length = values.size();
    QList<double> bars;
    bars.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Windows round outwards, so neighbours may share a value and no peak is lost: 3 values in
        // 2 bars give windows 0..1 and 1..2. With more bars than values they repeat: 2 values in 4
        // bars use 0, 0, 1, 1.
        const auto lo = qsizetype(std::floor(double(i) * double(length) / double(count)));
        const auto hi =
            std::max(qsizetype(std::ceil(double(i + 1) * double(length) / double(count))), lo + 1);
        double bar = 0;
        for (qsizetype at = lo; at < hi; ++at)
            bar = std::max(bar, values.at(std::clamp<qsizetype>(at, 0, length - 1)));
        bars.append(bar);
    }
    return bars;
}

int barCount(double width)
{
    // 300 px gives 111 bars; 100 px would give 37 and is raised to 60.
    return std::max(int(std::floor(width / 2.7)), 60);
}

double fractionFromDx(double x, double width)
{
    return width > 0 ? std::clamp(x / width, 0.0, 1.0) : 0.0;
}

bool isNearTrimHandle(double x, double startX, double endX)
{
    return std::abs(x - startX) <= kHandleReach || std::abs(x - endX) <= kHandleReach;
}

TrimHandle nearerHandle(double x, double startX, double endX)
{
    return std::abs(x - startX) <= std::abs(x - endX) ? TrimHandle::start : TrimHandle::end;
}

double gripLeft(double x, double grip, double width)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a grip of 44 in 300 px, x = 10 gives 0 and x = 295 gives 256.
    return std::clamp(x - grip / 2, 0.0, std::max(width - grip, 0.0));
}

double seekValue(qint64 positionMs, qint64 durationMs)
{
    if (durationMs < 1)
        return 0;
    return std::clamp(double(positionMs) / double(durationMs), 0.0, 1.0);
}

} // namespace melodeck::CompactControlsRules
