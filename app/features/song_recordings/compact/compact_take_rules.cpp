/*
 * Turns a take's path, length and trim fractions into the values an upload or a row of text needs,
 * keeping no state between calls. The extension alone picks the size cap. Trim fractions go
 * through trimDuration, which converts both with trimPosition, and uploadSeconds cuts that span to
 * whole seconds. placeholderWaveform takes its bar count from waveformBarCount and its noise from
 * a generator seeded by path and length, so it never opens the file.
 */
#include "features/song_recordings/compact/compact_take_rules.h"

#include "features/song_recordings/domain/recording_time.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace melodeck::CompactTakeRules {

bool filenameIsWav(const QString &path)
{
    return path.toLower().endsWith(u".wav"_s);
}

qint64 maxBytesForFilename(const QString &path)
{
    return filenameIsWav(path) ? kMaxWavBytes : kMaxCompressedBytes;
}

QString uploadFileName(qint64 songId, qint64 micros, const QString &suffix,
                       const QString &extension)
{
    const QString bare = extension.startsWith(u'.') ? extension.mid(1) : extension;
    // The two texts go in with one arg call, so a "%" sequence inside suffix is not taken for a
    // place marker.
    return u"melodeck_%1_%2_%3.%4"_s.arg(songId).arg(micros).arg(suffix, bare);
}

QString importedFileName(qint64 songId, qint64 micros, const QString &sourcePath)
{
    const QString suffix = QFileInfo(sourcePath).suffix().toLower();
    return u"melodeck_%1_%2_imported%3"_s.arg(songId).arg(micros).arg(
        suffix.isEmpty() ? u".audio"_s : u'.' + suffix);
}

QString uploadCopyExtension(const QString &takePath)
{
    const QString suffix = QFileInfo(takePath).suffix().toLower();
    return suffix.isEmpty() ? u"wav"_s : suffix;
}

int waveformBarCount(Microseconds duration)
{
    const qint64 ms = duration.count() / 1000;
    // Tests the microseconds, not ms: a take under 1 ms still has a length and gets the floor of
    // 40 bars. 10 s gives 10,000 / 80 = 125.
    if (duration.count() <= 0)
        return 120;
    return int(std::clamp<qint64>(std::llround(double(ms) / 80.0), 40, 300));
}

QList<double> placeholderWaveform(const QString &path, Microseconds duration)
{
    const qint64 ms = duration.count() / 1000;
    const int count = waveformBarCount(duration);
    constexpr quint32 kMask = 0x7FFFFFFF;
    quint32 hash = quint32(ms) & kMask;
    for (const QChar unit : path)
        hash = (hash * 31u + unit.unicode()) & kMask;
    quint32 seed = hash == 0 ? 1 : hash;
    QList<double> bars;
    bars.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / double(std::max(count - 1, 1)) * std::numbers::pi;
        // Unsigned arithmetic wraps at 32 bits and the mask keeps the low 31, so the sequence is
        // repeatable and noise stays in 0..1.
        seed = (seed * 1103515245u + 12345u) & kMask;
        const double noise = double(seed) / 2147483647.0;
        const double bar = (0.22 * std::sin(2.4 * t) + 0.44) + 0.16 * std::sin(9 * t + 0.8) +
                           (0.24 * noise + 0.18);
        bars.append(std::clamp(bar, 0.12, 0.92));
    }
    return bars;
}

bool hasVisibleWaveform(const QList<double> &bars)
{
    return std::any_of(bars.cbegin(), bars.cend(), [](double bar) { return bar > 0.015; });
}

TrimSpan updateTrim(double start, double end)
{
    const double s = std::clamp(start, 0.0, 1.0);
    const double e = std::clamp(end, 0.0, 1.0);
    // Both ends use the clamped inputs, not each other's result, so equal handles both move: 0.5
    // and 0.5 become 0.48 and 0.52. At 1 and 1 only the start can give way, to 0.98.
    return {std::clamp(std::min(s, e - kMinTrimSpan), 0.0, 1.0 - kMinTrimSpan),
            std::clamp(std::max(e, s + kMinTrimSpan), kMinTrimSpan, 1.0)};
}

Milliseconds trimDuration(Microseconds duration, double startFraction, double endFraction)
{
    // Subtracts two positions already rounded to milliseconds, so the length agrees with the
    // positions shown for the handles.
    return trimPosition(duration, endFraction) - trimPosition(duration, startFraction);
}

qint64 uploadSeconds(Microseconds duration, double startFraction, double endFraction)
{
    // Division drops the part second: 59,999 ms gives 59, and 400 ms gives 0, which is raised to
    // 1.
    return std::max<qint64>(1, trimDuration(duration, startFraction, endFraction).count() / 1000);
}

bool coversWholeTake(double startFraction, double endFraction)
{
    return startFraction <= 0.001 && endFraction >= 0.999;
}

QString formatCompactDuration(Microseconds duration)
{
    const qint64 seconds = std::clamp<qint64>(duration.count(), 0, kMaxTake.count()) / 1'000'000;
    return u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString formatPlayerDuration(Milliseconds duration)
{
    const qint64 seconds = std::max<qint64>(0, duration.count()) / 1000;
    const qint64 hours = seconds / 3600;
    if (hours < 1)
        return u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return u"%1:%2:%3"_s.arg(hours)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString defaultLabel(const QString &title, std::optional<qint64> loadedCount,
                     qint64 recordingsCount)
{
    // A loaded but empty list counts as 0 and gives number 1; recordingsCount is used only when
    // loadedCount holds no value.
    return u"%1 audio %2"_s.arg(title).arg(loadedCount.value_or(recordingsCount) + 1);
}

} // namespace melodeck::CompactTakeRules
