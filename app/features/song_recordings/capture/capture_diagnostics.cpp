/*
 * Measures the level of PCM chunks and logs how a take unfolds in time. A take begins with
 * reset(), which starts the stopwatch; trackChunk() then adds up the counters that
 * logStopSummary() prints. Since clear() wipes both stopwatch and counters, the summary has to be
 * logged before it.
 */
#include "features/song_recordings/capture/capture_diagnostics.h"

#include <QLoggingCategory>
#include <QtEndian>

#include <cmath>

// The default threshold is info, so the per-chunk debug lines stay out of the log until a logging
// rule enables them.
Q_LOGGING_CATEGORY(lcRecordingTiming, "melodeck.recording.timing", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString milliseconds(qint64 ms)
{
    return QString::number(ms) + u"ms"_s;
}

QString fixed4(double value)
{
    return QString::number(value, 'f', 4);
}

QString optionalTime(const std::optional<qint64> &ms)
{
    return ms ? milliseconds(*ms) : u"none"_s;
}

QString durationLabel(Microseconds duration)
{
    // Whole milliseconds, cut rather than rounded: 1999 µs prints as "1ms".
    return milliseconds(duration.count() / 1000);
}

constexpr qint64 kChunkLogWindowMs = 4000;

} // namespace

CaptureDiagnostics::Levels CaptureDiagnostics::levelsOf(QByteArrayView chunk)
{
    // Two bytes make a sample; an odd last byte is left out.
    const qint64 samples = chunk.size() / 2;
    Levels levels;
    // Without samples the mean below would divide zero by zero, so both levels stay 0.
    if (samples == 0)
        return levels;
    double squares = 0;
    int largest = 0;
    for (qint64 i = 0; i < samples; ++i) {
        // Widened to int before std::abs, so -32768 becomes 32768 and gives a peak of exactly 1.0
        // instead of overflowing 16 bits.
        const int sample = qFromLittleEndian<qint16>(chunk.data() + 2 * i);
        largest = std::max(largest, std::abs(sample));
        const double value = sample / 32768.0;
        squares += value * value;
    }
    levels.peak = largest / 32768.0;
    levels.rms = std::sqrt(squares / double(samples));
    return levels;
}

void CaptureDiagnostics::reset()
{
    clear();
    // Has to follow clear(), which invalidates the stopwatch.
    m_stopwatch.start();
}

void CaptureDiagnostics::clear()
{
    m_stopwatch.invalidate();
    m_firstChunkMs.reset();
    m_firstSignalMs.reset();
    m_chunks = 0;
    m_bytes = 0;
    m_maxPeak = 0;
}

void CaptureDiagnostics::trackChunk(QByteArrayView chunk)
{
    // Outside a take, before reset() or after clear(), chunks are not counted.
    if (!m_stopwatch.isValid())
        return;
    const qint64 at = m_stopwatch.elapsed();
    ++m_chunks;
    m_bytes += chunk.size();
    const Levels levels = levelsOf(chunk);
    m_maxPeak = std::max(m_maxPeak, levels.peak);
    if (!m_firstChunkMs) {
        m_firstChunkMs = at;
        qCInfo(lcRecordingTiming).noquote() << u"first PCM chunk after "_s + milliseconds(at) +
                                                   u": bytes="_s + QString::number(chunk.size()) +
                                                   u" peak="_s + fixed4(levels.peak) + u" rms="_s +
                                                   fixed4(levels.rms);
    }
    // 2 % of full scale: a largest sample of 656 counts as signal, 655 does not.
    if (!m_firstSignalMs && levels.peak >= 0.02) {
        m_firstSignalMs = at;
        qCInfo(lcRecordingTiming).noquote() << u"first signal chunk after "_s + milliseconds(at) +
                                                   u": peak="_s + fixed4(levels.peak);
    }
    // Later chunks still count towards the summary but get no line of their own.
    if (at <= kChunkLogWindowMs) {
        qCDebug(lcRecordingTiming).noquote()
            << u"chunk "_s + QString::number(m_chunks) + u" at "_s + milliseconds(at) +
                   u": bytes="_s + QString::number(chunk.size()) + u" peak="_s +
                   fixed4(levels.peak) + u" rms="_s + fixed4(levels.rms);
    }
}

QString CaptureDiagnostics::elapsedLabel() const
{
    return m_stopwatch.isValid() ? milliseconds(m_stopwatch.elapsed()) : u"n/a"_s;
}

void CaptureDiagnostics::logStreamReady(bool systemDefault) const
{
    qCInfo(lcRecordingTiming).noquote()
        << (systemDefault ? u"system default"_s : u"selected input"_s) + u" stream ready after "_s +
               elapsedLabel();
}

void CaptureDiagnostics::logStopSummary(qint64 finalBytes, Microseconds discardBefore,
                                        Microseconds wavDuration) const
{
    // The wall time is read at this call, so it includes whatever ran between the end of capture
    // and the summary. "bytes" counts everything tracked, "finalBytes" is the caller's figure.
    qCInfo(lcRecordingTiming).noquote()
        << u"stop summary: wall="_s + elapsedLabel() + u" chunks="_s + QString::number(m_chunks) +
               u" bytes="_s + QString::number(m_bytes) + u" finalBytes="_s +
               QString::number(finalBytes) + u" discardBefore="_s + durationLabel(discardBefore) +
               u" firstChunk="_s + optionalTime(m_firstChunkMs) + u" firstSignal="_s +
               optionalTime(m_firstSignalMs) + u" maxPeak="_s + fixed4(m_maxPeak) +
               u" wavDuration="_s + durationLabel(wavDuration);
}

} // namespace melodeck
