/*
 * Writes, reads and trims WAV bytes in memory, keeping no state. Writing goes through writeHeader,
 * which fills a buffer the caller has sized. Reading starts with readMetadata, which locates the
 * "fmt " and "data" chunks with findChunkOffset; extractPcmBytes turns its result into a view.
 * trimPcm16Wav joins the two sides: it reads, cuts on frame borders and encodes again.
 */
#include "features/song_recordings/domain/wav_encoder.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace melodeck {

namespace {

// Does no bounds check: the caller must already know that four bytes exist at this offset.
quint32 readU32(QByteArrayView bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 readU16(QByteArrayView bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

// Four-letter ids are 7-bit ASCII: a byte above 127 never equals one of the id's letters.
bool hasAscii(QByteArrayView bytes, qint64 at, std::string_view id)
{
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, id.data(), 4) == 0;
}

void writeAscii(char *at, std::string_view id)
{
    std::memcpy(at, id.data(), 4);
}

quint32 clampToU32(quint64 value)
{
    return quint32(std::min<quint64>(value, 0xFFFFFFFFu));
}

// NaN reads as the start; everything else is held to 0..1.
double clampFraction(double fraction)
{
    if (!(fraction >= 0.0))
        return 0.0;
    return std::min(fraction, 1.0);
}

// out must have room for 44 bytes, and each of them is written, which lets the callers allocate
// without initialising.
void writeHeader(char *out, int channels, qint64 dataLength, qint64 sampleRate)
{
    const auto channelCount = quint64(std::max(channels, 0));
    const auto rate = quint64(std::max<qint64>(sampleRate, 0));
    const quint64 length = quint64(std::max<qint64>(dataLength, 0));
    writeAscii(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples. 88,200 sample
    // bytes give 88,236.
    qToLittleEndian<quint32>(clampToU32(length + 36), out + 4);
    writeAscii(out + 8, "WAVE");
    writeAscii(out + 12, "fmt ");
    qToLittleEndian<quint32>(16, out + 16);
    qToLittleEndian<quint16>(1, out + 20);
    qToLittleEndian<quint16>(quint16(channelCount), out + 22);
    qToLittleEndian<quint32>(quint32(rate), out + 24);
    qToLittleEndian<quint32>(quint32(channelCount * rate * 16 / 8), out + 28);
    qToLittleEndian<quint16>(quint16(channelCount * 16 / 8), out + 32);
    qToLittleEndian<quint16>(16, out + 34);
    writeAscii(out + 36, "data");
    qToLittleEndian<quint32>(clampToU32(length), out + 40);
}

} // namespace

QByteArray WavEncoder::buildHeader(int channels, qint64 dataLength, qint64 sampleRate)
{
    QByteArray header(kHeaderSize, Qt::Uninitialized);
    writeHeader(header.data(), channels, dataLength, sampleRate);
    return header;
}

QByteArray WavEncoder::encodePcm16(int channels, QByteArrayView pcm, qint64 sampleRate)
{
    QByteArray wav(kHeaderSize + pcm.size(), Qt::Uninitialized);
    writeHeader(wav.data(), channels, pcm.size(), sampleRate);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!pcm.isEmpty())
        std::memcpy(wav.data() + kHeaderSize, pcm.data(), size_t(pcm.size()));
    return wav;
}

std::optional<qint64> WavEncoder::findChunkOffset(QByteArrayView wav, std::string_view id)
{
    if (wav.size() < kHeaderSize)
        return std::nullopt;
    // Chunks start after "RIFF", the size and "WAVE", 4 bytes each.
    qint64 offset = 12;
    // A returned offset has all 8 header bytes inside the input, so callers may read the size at
    // +4 unchecked.
    while (offset + 8 <= wav.size()) {
        if (hasAscii(wav, offset, id))
            return offset;
        // Chunks are padded to even offsets: a 5-byte body at 36 ends at 49, so the next starts at
        // 50. Each step is at least 8, so the loop ends.
        offset += 8 + qint64(readU32(wav, offset + 4));
        if (offset % 2 != 0)
            ++offset;
    }
    return std::nullopt;
}

std::optional<WavMetadata> WavEncoder::readMetadata(QByteArrayView wav)
{
    if (wav.size() < kHeaderSize || !hasAscii(wav, 0, "RIFF") || !hasAscii(wav, 8, "WAVE"))
        return std::nullopt;
    const std::optional<qint64> fmt = findChunkOffset(wav, "fmt ");
    // 24 is the 8-byte chunk header and the 16 bytes of fields read below. The offset test comes
    // first because the others dereference it.
    if (!fmt || readU32(wav, *fmt + 4) < 16 || *fmt + 24 > wav.size())
        return std::nullopt;
    const qint64 body = *fmt + 8;
    RecordingFormat format;
    format.channels = readU16(wav, body + 2);
    format.sampleRate = readU32(wav, body + 4);
    format.bitsPerSample = readU16(wav, body + 14);

    // Searches from the first chunk again, so "data" may also stand before "fmt ".
    const std::optional<qint64> data = findChunkOffset(wav, "data");
    if (!data)
        return std::nullopt;
    WavMetadata metadata;
    metadata.format = format;
    metadata.dataOffset = *data + 8;
    metadata.dataLength = std::clamp<qint64>(readU32(wav, *data + 4), 0,
                                             std::max<qint64>(0, wav.size() - metadata.dataOffset));
    // Up to 65,535 × 4,294,967,295 × 65,535: still inside 64 unsigned bits.
    const quint64 byteRate =
        quint64(format.sampleRate) * quint64(format.channels) * quint64(format.bitsPerSample) / 8;
    // A zero rate, channel count or bit depth would divide by zero; the duration then stays 0.
    // Otherwise 88,200 bytes at 88,200 a second give 1,000,000 µs.
    if (byteRate > 0) {
        metadata.duration = Microseconds(
            qint64(std::round(double(metadata.dataLength) / double(byteRate) * 1'000'000.0)));
    }
    return metadata;
}

QByteArrayView WavEncoder::extractPcmBytes(QByteArrayView wav)
{
    const std::optional<WavMetadata> metadata = readMetadata(wav);
    if (!metadata)
        return {};
    const qint64 end = std::clamp(metadata->dataOffset + metadata->dataLength, metadata->dataOffset,
                                  qint64(wav.size()));
    // Points into wav without copying, so the result is valid only as long as those bytes are.
    return wav.sliced(metadata->dataOffset, end - metadata->dataOffset);
}

QByteArray WavEncoder::trimPcm16Wav(QByteArrayView wav, double startFraction, double endFraction)
{
    const std::optional<WavMetadata> metadata = readMetadata(wav);
    if (!metadata || metadata->format.bitsPerSample != 16)
        return {};
    const QByteArrayView pcm = extractPcmBytes(wav);
    if (pcm.isEmpty())
        return {};
    // Must come before the division by frameSize, which would be 0. Input without samples has
    // already returned empty, so it does not throw.
    if (metadata->format.channels == 0)
        throw WavFormatError("WAV header declares no channels.");
    const qint64 frameSize = qint64(metadata->format.channels) * 2;
    // Whole frames only: a partial frame at the end is dropped.
    const qint64 frames = pcm.size() / frameSize;
    // The start rounds down and the end up, so frames touched in part are kept: 0.25 to 0.75 of 10
    // frames gives 2 and 8, six frames. An end before the start is raised to it, leaving a 44-byte
    // file with no samples.
    const auto startFrame = std::clamp<qint64>(
        qint64(std::floor(clampFraction(startFraction) * double(frames))), 0, frames);
    const auto endFrame = std::clamp<qint64>(
        qint64(std::ceil(clampFraction(endFraction) * double(frames))), startFrame, frames);
    return encodePcm16(metadata->format.channels,
                       pcm.sliced(startFrame * frameSize, (endFrame - startFrame) * frameSize),
                       metadata->format.sampleRate);
}

} // namespace melodeck
