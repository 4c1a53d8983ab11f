#pragma once

#include "features/song_recordings/domain/recording_draft.h"
#include "features/song_recordings/domain/recording_format.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace melodeck {

// What the reader finds in a WAV file. Offsets and lengths are 64-bit, so no size a header
// declares can overflow them.
struct WavMetadata
{
    RecordingFormat format;
    // The first sample byte (the "data" chunk's start + 8).
    qint64 dataOffset = 0;
    // Sample bytes really present (a declared size beyond the input is cut to it).
    qint64 dataLength = 0;
    Microseconds duration{0};

    bool operator==(const WavMetadata &) const = default;
};

// A WAV header that makes trimming impossible (zero channels).
class WavFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The PCM16 WAV take format: writing, reading and trimming. Pure functions of their bytes;
// every read is bounded by the input's length.
class WavEncoder
{
public:
    static constexpr qint64 kHeaderSize = 44;

    // The 44-byte header of a 16-bit PCM file.
    static QByteArray buildHeader(int channels, qint64 dataLength, qint64 sampleRate);
    // The header followed by the samples unchanged, in one allocation.
    static QByteArray encodePcm16(int channels, QByteArrayView pcm, qint64 sampleRate);
    // None when the bytes are not a readable WAV file.
    static std::optional<WavMetadata> readMetadata(QByteArrayView wav);
    // A view of the sample bytes; empty when readMetadata finds nothing.
    static QByteArrayView extractPcmBytes(QByteArrayView wav);
    // A new 16-bit WAV of the frames the fractions touch (0 the start, 1 the end); empty for
    // what cannot be read or is not 16-bit. Zero channels throw WavFormatError.
    static QByteArray trimPcm16Wav(QByteArrayView wav, double startFraction, double endFraction);

    // The offset of the chunk header with that four-letter id, from offset 12 on.
    static std::optional<qint64> findChunkOffset(QByteArrayView wav, std::string_view id);
};

} // namespace melodeck
