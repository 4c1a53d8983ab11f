// The WAV reader, the trimmer and the waveform on any bytes: the first 16 bytes are the two
// trim fractions, the rest the file. Nothing may read outside the input or fail but the one
// error the trimmer raises for zero channels.
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/domain/waveform_builder.h"

#include <cstdint>
#include <cstring>

using namespace melodeck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    double fractions[2] = {0, 1};
    if (size >= sizeof(fractions)) {
        std::memcpy(fractions, data, sizeof(fractions));
        data += sizeof(fractions);
        size -= sizeof(fractions);
    }
    const QByteArray wav =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto metadata = WavEncoder::readMetadata(wav);
    const QByteArrayView pcm = WavEncoder::extractPcmBytes(wav);
    if (metadata) {
        if (metadata->dataOffset + metadata->dataLength > qint64(size) || metadata->dataLength < 0)
            __builtin_trap();
        if (pcm.size() != metadata->dataLength)
            __builtin_trap();
    }
    WaveformBuilder::fromPcm16Bytes(pcm);
    try {
        const QByteArray trimmed = WavEncoder::trimPcm16Wav(wav, fractions[0], fractions[1]);
        if (!trimmed.isEmpty() && !WavEncoder::readMetadata(trimmed))
            __builtin_trap();
    } catch (const WavFormatError &) {
        if (!metadata || metadata->format.channels != 0)
            __builtin_trap();
    }
    return 0;
}
