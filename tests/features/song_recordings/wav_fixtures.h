#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace melodeck::test {

// Little-endian samples as PCM bytes.
inline QByteArray pcm16(std::initializer_list<qint16> samples)
{
    QByteArray bytes(qsizetype(samples.size()) * 2, Qt::Uninitialized);
    qsizetype at = 0;
    for (const qint16 sample : samples) {
        qToLittleEndian<qint16>(sample, bytes.data() + at);
        at += 2;
    }
    return bytes;
}

inline QByteArray constantPcm16(qsizetype samples, qint16 value)
{
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(value, bytes.data() + 2 * i);
    return bytes;
}

// A sine of that RMS (amplitude rms × √2 of full scale), many periods long.
inline QByteArray sinePcm16WithRms(qsizetype samples, double rms)
{
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples; ++i) {
        const double value = rms * std::sqrt(2.0) * std::sin(2 * M_PI * double(i) / 100.0);
        qToLittleEndian<qint16>(qint16(std::lround(value * 32768.0)), bytes.data() + 2 * i);
    }
    return bytes;
}

// A chunk: four letters, a little-endian size and its body.
inline QByteArray chunk(std::string_view id, const QByteArray &body, qint64 declaredSize = -1)
{
    QByteArray bytes(id.data(), 4);
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(quint32(declaredSize < 0 ? body.size() : declaredSize), size.data());
    return bytes + size + body;
}

// A "fmt " body: format code, channels, rate, byte rate, block align, bits.
inline QByteArray fmtBody(quint16 format, quint16 channels, quint32 rate, quint16 bits,
                          qsizetype size = 16)
{
    QByteArray body(size, '\0');
    qToLittleEndian<quint16>(format, body.data());
    qToLittleEndian<quint16>(channels, body.data() + 2);
    qToLittleEndian<quint32>(rate, body.data() + 4);
    qToLittleEndian<quint32>(rate * channels * bits / 8, body.data() + 8);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), body.data() + 12);
    if (size >= 16)
        qToLittleEndian<quint16>(bits, body.data() + 14);
    return body;
}

// "RIFF", a size, "WAVE", then the chunks as given.
inline QByteArray riff(const QByteArray &chunks)
{
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(quint32(chunks.size() + 4), size.data());
    return QByteArray("RIFF") + size + QByteArray("WAVE") + chunks;
}

} // namespace melodeck::test
