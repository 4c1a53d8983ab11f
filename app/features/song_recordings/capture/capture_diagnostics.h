#pragma once

#include "features/song_recordings/domain/recording_draft.h"

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>

#include <optional>

namespace melodeck {

// The timing of one take for the log ("melodeck.recording.timing"): when the first chunk and
// the first chunk with signal came, each chunk of the first 4 s, and a summary at stop.
class CaptureDiagnostics
{
public:
    struct Levels
    {
        double peak = 0;
        double rms = 0;
    };
    static Levels levelsOf(QByteArrayView chunk);

    void reset();
    void clear();
    void trackChunk(QByteArrayView chunk);
    // "12ms", or "n/a" without a running stopwatch.
    QString elapsedLabel() const;
    void logStreamReady(bool systemDefault) const;
    void logStopSummary(qint64 finalBytes, Microseconds discardBefore,
                        Microseconds wavDuration) const;

private:
    QElapsedTimer m_stopwatch;
    std::optional<qint64> m_firstChunkMs;
    std::optional<qint64> m_firstSignalMs;
    qint64 m_chunks = 0;
    qint64 m_bytes = 0;
    double m_maxPeak = 0;
};

} // namespace melodeck
