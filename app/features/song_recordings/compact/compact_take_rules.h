#pragma once

#include "async/clock.h"
#include "features/song_recordings/domain/recording_draft.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The rules of the viewer's compact recorder that need no player or screen: limits, file
// names, the placeholder waveform, the trim span and the time texts.
namespace CompactTakeRules {

// The longest take: 560 s.
inline constexpr Microseconds kMaxTake{560'000'000};
inline constexpr qint64 kMaxWavBytes = 52'428'800;
inline constexpr qint64 kMaxCompressedBytes = 15'728'640;
inline constexpr double kMinTrimSpan = 0.02;

// The extension (lower case) is ".wav".
bool filenameIsWav(const QString &path);
// 50 MiB for a WAV file, 15 MiB for any other; a file of exactly the cap passes.
qint64 maxBytesForFilename(const QString &path);

// "melodeck_<song>_<µs>_<suffix>.<extension>" (a leading dot of the extension dropped).
QString uploadFileName(qint64 songId, qint64 micros, const QString &suffix,
                       const QString &extension = QStringLiteral("m4a"));
// "melodeck_<song>_<µs>_imported" and the source's extension in lower case with its dot, or
// ".audio" without one.
QString importedFileName(qint64 songId, qint64 micros, const QString &sourcePath);
// The extension of a plain upload copy: the take's in lower case, "wav" without one.
QString uploadCopyExtension(const QString &takePath);

// Bars of a waveform for a duration: round(ms / 80) held to 40..300, 120 without a duration.
int waveformBarCount(Microseconds duration);
// The same path and whole milliseconds always give the same bars, each in 0.12..0.92.
QList<double> placeholderWaveform(const QString &path, Microseconds duration);
// Some bar above 0.015.
bool hasVisibleWaveform(const QList<double> &bars);

// The trim handles kept 0.02 apart, each computed from both inputs held to 0..1.
struct TrimSpan
{
    double start = 0;
    double end = 1;
};
TrimSpan updateTrim(double start, double end);
// The span between the handles' positions.
Milliseconds trimDuration(Microseconds duration, double startFraction, double endFraction);
// The whole seconds of the span, at least 1.
qint64 uploadSeconds(Microseconds duration, double startFraction, double endFraction);
// Handles at the ends (within 0.001): the take goes up whole.
bool coversWholeTake(double startFraction, double endFraction);

// The row's time: minutes and two-digit seconds, never past 9:20.
QString formatCompactDuration(Microseconds duration);
// The reference player's time: m:ss below an hour, h:mm:ss from one.
QString formatPlayerDuration(Milliseconds duration);

// "<title> audio <n + 1>": n the loaded list's length, else the song's count.
QString defaultLabel(const QString &title, std::optional<qint64> loadedCount,
                     qint64 recordingsCount);

} // namespace CompactTakeRules

} // namespace melodeck
