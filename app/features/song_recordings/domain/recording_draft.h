#pragma once

#include "features/song_recordings/domain/recording_format.h"

#include <QList>
#include <QString>

#include <chrono>

namespace melodeck {

using Microseconds = std::chrono::microseconds;

enum class RecordingDraftSource { recorded };

// Where a draft's bytes live: a WAV file.
struct RecordingDraftFileStorage
{
    QString path;

    bool operator==(const RecordingDraftFileStorage &) const = default;
};

// A finished take not saved to the service yet. It does not own its file: whoever discards
// the draft removes it.
struct RecordingDraft
{
    RecordingDraftSource source = RecordingDraftSource::recorded;
    RecordingDraftFileStorage storage;
    RecordingFormat format;
    QString fileName;
    Microseconds duration{0};
    // 72 bars in 0..1, the first at the start of the take.
    QList<double> waveform;

    QString mimeType() const { return QStringLiteral("audio/wav"); }

    bool operator==(const RecordingDraft &) const = default;
};

} // namespace melodeck
