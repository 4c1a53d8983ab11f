#pragma once

#include <QString>

namespace melodeck {

enum class RecordingContainer { wav };

// What the microphone records: 44,100 frames a second of one channel.
inline constexpr qint64 kTakeSampleRate = 44100;
inline constexpr int kTakeChannels = 1;

// The audio format of a take (recorded takes: 44,100 Hz, 1 channel, 16 bits).
struct RecordingFormat
{
    RecordingContainer container = RecordingContainer::wav;
    qint64 sampleRate = 44100;
    int channels = 1;
    int bitsPerSample = 16;

    bool operator==(const RecordingFormat &) const = default;
};

} // namespace melodeck
