/*
 * Builds a playable sound in memory, samples first and then the 44-byte header that states their
 * size, so audio tests need no file.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>

namespace melodeck::test {

// A mono 16-bit 44.1 kHz WAV of a 440 Hz tone.
inline QByteArray toneWav(int milliseconds)
{
    // For example, 250 ms give 11025 samples, which take 22050 bytes.
    const int samples = 44100 * milliseconds / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto value = qint16(std::lround(12000 * std::sin(2 * M_PI * 440 * i / 44100.0)));
        qToLittleEndian<qint16>(value, pcm.data() + 2 * i);
    }
    QByteArray header(44, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, header.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, header.data() + at); };
    header.replace(0, 4, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the samples.
    put32(4, quint32(pcm.size() + 36));
    header.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 44100);
    // Bytes per second: 44100 samples of 2 bytes each.
    put32(28, 88200);
    put16(32, 2);
    put16(34, 16);
    header.replace(36, 4, "data");
    put32(40, quint32(pcm.size()));
    return header + pcm;
}

} // namespace melodeck::test
