/*
 * Checks the WAV encoder, reader and trimmer and the waveform builder on byte arrays made in
 * memory. Takes come from encodePcm16, or are put together chunk by chunk when a header has to be
 * malformed. Results are compared with header bytes, frame counts or bar heights worked out in the
 * test. A slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
 * row. The bar tests hold the builder against a plain per-sample calculation, so a faster builder
 * must keep the same bars.
 */
#include "features/song_recordings/domain/recording_exception.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/domain/waveform_builder.h"
#include "wav_fixtures.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

quint32 u32At(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16At(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Counts frames by what the header says, not by the array's size, and gives -1 for an unreadable
// file. It assumes two bytes a sample and at least one channel: 754 data bytes in mono are 377
// frames.
qint64 framesOf(const QByteArray &wav)
{
    const auto metadata = WavEncoder::readMetadata(wav);
    return metadata ? metadata->dataLength / (metadata->format.channels * 2) : -1;
}

} // namespace

// The WAV take format and the 72-bar waveform.
class RecordingFormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theEmptyTakeHasAFullHeader()
    {
        // With no samples the size at offset 4 is 36, the 44-byte file less its first 8 bytes. The
        // byte rate is 44100 × 1 × 2 = 88200, and a frame takes 2 bytes.
        const QByteArray wav = WavEncoder::encodePcm16(1, {}, 44100);
        QCOMPARE(wav.size(), 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(u32At(wav, 4), 36u);
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32At(wav, 16), 16u);
        QCOMPARE(u16At(wav, 20), 1);
        QCOMPARE(u16At(wav, 22), 1);
        QCOMPARE(u32At(wav, 24), 44100u);
        QCOMPARE(u32At(wav, 28), 88200u);
        QCOMPARE(u16At(wav, 32), 2);
        QCOMPARE(u16At(wav, 34), 16);
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32At(wav, 40), 0u);
        const auto metadata = WavEncoder::readMetadata(wav);
        QVERIFY(metadata);
        QCOMPARE(metadata->dataOffset, 44);
        QCOMPARE(metadata->dataLength, 0);
        QCOMPARE(metadata->duration, Microseconds(0));
    }

    void oneSecondReadsBackExactly()
    {
        const QByteArray wav = WavEncoder::encodePcm16(1, constantPcm16(44100, 5), 44100);
        QCOMPARE(wav.size(), 44 + 88200);
        QCOMPARE(WavEncoder::readMetadata(wav)->duration, Microseconds(1'000'000));
        QCOMPARE(WavEncoder::extractPcmBytes(wav), QByteArrayView(constantPcm16(44100, 5)));
    }

    void unreadableInputGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray data = chunk("data", QByteArray(8, '\1'));
        QTest::newRow("43 bytes") << WavEncoder::encodePcm16(1, {}, 44100).left(43);
        QByteArray noRiff = WavEncoder::encodePcm16(1, QByteArray(10, '\1'), 44100);
        noRiff.replace(0, 4, "RIFX");
        QTest::newRow("no RIFF") << noRiff;
        QByteArray noWave = WavEncoder::encodePcm16(1, QByteArray(10, '\1'), 44100);
        noWave.replace(8, 4, "AVI ");
        QTest::newRow("no WAVE") << noWave;
        // The fmt body is 2 bytes short of 16. The file is still 66 bytes long, so a mere check
        // for 44 bytes would let it through.
        QTest::newRow("fmt of 14 bytes")
            << riff(chunk("fmt ", fmtBody(1, 1, 44100, 16, 14)) + data + QByteArray(16, '\0'));
        QTest::newRow("no fmt") << riff(chunk("LIST", QByteArray(24, '\0')) + data);
        QTest::newRow("no data") << riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) +
                                         chunk("LIST", QByteArray(12, '\0')));
        // The LIST body starts at offset 20, and 20 + 0xFFFFFFFF wraps to 19 in 32 bits. A reader
        // that wrapped would step backwards instead of running off the end.
        QTest::newRow("sizes of 0xFFFFFFFF")
            << riff(chunk("LIST", QByteArray(4, '\0'), 0xFFFFFFFF) +
                    chunk("fmt ", fmtBody(1, 1, 44100, 16)) + data);
    }

    void unreadableInputGivesNothing()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!WavEncoder::readMetadata(bytes));
        QVERIFY(WavEncoder::extractPcmBytes(bytes).isEmpty());
        QVERIFY(WavEncoder::trimPcm16Wav(bytes, 0, 1).isEmpty());
    }

    void anOddChunkIsSkippedWithItsPad()
    {
        // The pad byte is not part of the chunk's size of 3. A reader that forgot it would take
        // the pad as the first byte of the next id and miss the data.
        const QByteArray wav = riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("odd ", "abc") +
                                    QByteArray(1, '\0') + chunk("data", pcm16({1, 2, 3})));
        const auto metadata = WavEncoder::readMetadata(wav);
        QVERIFY(metadata);
        QCOMPARE(metadata->dataOffset, 12 + 24 + 12 + 8);
        QCOMPARE(metadata->dataLength, 6);
        QCOMPARE(WavEncoder::extractPcmBytes(wav), QByteArrayView(pcm16({1, 2, 3})));
    }

    void aDataChunkLongerThanTheFileIsCut()
    {
        // The header claims 1000 bytes but 400 follow. Length and duration both come from the
        // bytes present: 400 / 88200 s rounds to 4535 µs.
        const QByteArray wav = riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) +
                                    chunk("data", QByteArray(400, '\1'), 1000));
        const auto metadata = WavEncoder::readMetadata(wav);
        QCOMPARE(metadata->dataLength, 400);
        QCOMPARE(metadata->duration, Microseconds(std::lround(400.0 / 88200.0 * 1e6)));
        QCOMPARE(WavEncoder::extractPcmBytes(wav).size(), 400);
    }

    void aFloatFileIsReadButNotTrimmed()
    {
        // Format tag 3 with 32-bit samples passes readMetadata, while the trim answers with an
        // empty array. Readable metadata is therefore no promise that a trim will work.
        const QByteArray wav =
            riff(chunk("fmt ", fmtBody(3, 1, 48000, 32)) + chunk("data", QByteArray(64, '\1')));
        const auto metadata = WavEncoder::readMetadata(wav);
        QVERIFY(metadata);
        QCOMPARE(metadata->format.bitsPerSample, 32);
        QCOMPARE(metadata->format.sampleRate, 48000);
        QVERIFY(WavEncoder::trimPcm16Wav(wav, 0, 1).isEmpty());
    }

    void trimsKeepTheFramesTouched_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("firstFrame");
        QTest::addColumn<int>("keptFrames");
        // An empty range still gives a 44-byte file. firstFrame goes unchecked in this row and the
        // next, as no sample is left to look at.
        QTest::newRow("0.25 to 0.25") << 1000 << 0.25 << 0.25 << 250 << 0;
        QTest::newRow("0.6 to 0.4") << 1000 << 0.6 << 0.4 << 600 << 0;
        QTest::newRow("-1 to 2") << 1000 << -1.0 << 2.0 << 0 << 1000;
        // The start is rounded down: 0.1234 × 1000 = 123.4 gives frame 123, and 500 - 123 leaves
        // 377.
        QTest::newRow("0.1234 to 0.5") << 1000 << 0.1234 << 0.5 << 123 << 377;
        // A start that is not a number counts as 0. Comparisons with it are false, so a plain
        // clamp would let it through.
        QTest::newRow("not a number") << 1000 << qQNaN() << 0.5 << 0 << 500;
    }

    void trimsKeepTheFramesTouched()
    {
        QFETCH(int, frames);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, firstFrame);
        QFETCH(int, keptFrames);
        // Every sample holds its own frame number, so the first sample of the result tells where
        // the cut fell. This works up to 32768 frames, the range of qint16.
        QByteArray pcm(frames * 2, Qt::Uninitialized);
        for (int i = 0; i < frames; ++i)
            qToLittleEndian<qint16>(qint16(i), pcm.data() + 2 * i);
        const QByteArray trimmed =
            WavEncoder::trimPcm16Wav(WavEncoder::encodePcm16(1, pcm, 44100), start, end);
        QCOMPARE(trimmed.size(), 44 + keptFrames * 2);
        QCOMPARE(framesOf(trimmed), keptFrames);
        if (keptFrames > 0)
            QCOMPARE(qFromLittleEndian<qint16>(trimmed.constData() + 44), qint16(firstFrame));
    }

    void trimDropsOtherChunksAndKeepsStereoFrames()
    {
        const QByteArray wav =
            riff(chunk("LIST", "info") + chunk("fmt ", fmtBody(1, 2, 22050, 16)) +
                 chunk("data", pcm16({1, -1, 2, -2, 3, -3, 4, -4})));
        // Of four stereo frames, 0.5 drops the first two. Equality with a freshly encoded take
        // shows that the LIST chunk is gone and that channels and rate were carried over.
        const QByteArray trimmed = WavEncoder::trimPcm16Wav(wav, 0.5, 1);
        QCOMPARE(trimmed, WavEncoder::encodePcm16(2, pcm16({3, -3, 4, -4}), 22050));
    }

    void zeroChannelsFailTheTrim()
    {
        const QByteArray wav =
            riff(chunk("fmt ", fmtBody(1, 0, 44100, 16)) + chunk("data", QByteArray(8, '\1')));
        QVERIFY(WavEncoder::readMetadata(wav));
        // With no channels there is no frame size to divide by, so the duration is 0 and the file
        // still counts as readable. The trim throws instead of giving an empty array.
        QCOMPARE(WavEncoder::readMetadata(wav)->duration, Microseconds(0));
        try {
            WavEncoder::trimPcm16Wav(wav, 0, 1);
            QFAIL("no error");
        } catch (const WavFormatError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"WAV header declares no channels."_s);
        }
    }

    void waveformBuckets_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<QList<int>>("loudBars");
        QTest::addColumn<int>("count");
        QTest::newRow("0 bytes") << QByteArray() << QList<int>{} << 0;
        QTest::newRow("1 byte") << QByteArray(1, '\x7f') << QList<int>{} << 0;
        QTest::newRow("2 zero bytes") << QByteArray(2, '\0') << QList<int>{} << 72;
        // Sample i goes to bar floor(i / 10 × 72): sample 1 gives 7.2 and bar 7, sample 9 gives
        // 64.8 and bar 64. Bars without a sample stay at 0.
        QTest::newRow("10 samples")
            << constantPcm16(10, -32768) << QList<int>{0, 7, 14, 21, 28, 36, 43, 50, 57, 64} << 72;
    }

    void waveformBuckets()
    {
        QFETCH(QByteArray, pcm);
        QFETCH(QList<int>, loudBars);
        QFETCH(int, count);
        const QList<double> bars = WaveformBuilder::fromPcm16Bytes(pcm);
        QCOMPARE(bars.size(), count);
        for (int i = 0; i < bars.size(); ++i)
            QCOMPARE(bars.at(i), loudBars.contains(i) ? 1.0 : 0.0);
    }

    void bucketsMatchTheFloatingRuleForEveryLength()
    {
        // Bucket bounds are computed once; every sample must still land where
        // floor(i ÷ samples × 72) puts it.
        for (const qsizetype samples : {1, 71, 72, 73, 143, 1000, 44101, 26'460'000 / 1000}) {
            QByteArray pcm(samples * 2, '\0');
            for (qsizetype i = 0; i < samples; ++i) {
                const auto bucket = qsizetype(std::floor(double(i) / double(samples) * 72.0));
                // Samples of odd buckets are at full level and the rest silent, so a loud one that
                // slips into an even neighbour lifts a bar that must be 0.
                if (bucket % 2 == 1)
                    qToLittleEndian<qint16>(-32768, pcm.data() + 2 * i);
            }
            const QList<double> bars = WaveformBuilder::fromPcm16Bytes(pcm);
            for (int bucket = 0; bucket < 72; ++bucket) {
                // False for buckets past the last sample: with 71 samples the last lands in 70,
                // and 71 stays empty. Gaps in between are not seen, so a length such as 70 does
                // not fit this check: sample 34 lands in bucket 34 and sample 35 in 36.
                const bool used =
                    std::floor(double(samples - 1) / double(samples) * 72.0) >= bucket;
                QCOMPARE(bars.at(bucket), (bucket % 2 == 1 && used) ? 1.0 : 0.0);
            }
        }
    }

    // The pass over the samples takes them eight at a time where it can: the bars stay the
    // rule's own for every length and level, loudest samples and ragged bucket ends included.
    void barsFollowTheRuleSampleBySample_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        // The fixed seed gives the same noise on every run, so a failure can be repeated.
        QRandomGenerator random(74);
        const auto noise = [&](qsizetype samples) {
            QByteArray pcm(samples * 2, '\0');
            for (qsizetype i = 0; i < samples; ++i)
                qToLittleEndian<qint16>(qint16(random.bounded(-32768, 32768)), pcm.data() + 2 * i);
            return pcm;
        };
        // 579 samples give buckets of 8 or 9, so their starts drift off the multiples of eight.
        // With 7 or 9 samples no bucket holds more than one.
        for (const qsizetype samples : {7, 9, 72 * 8 + 3, 1001, 44'101})
            QTest::addRow("noise, %lld samples", qlonglong(samples)) << noise(samples);
        // -32768 squared is 2^30, and two of them already pass the signed 32-bit limit, which
        // shows up sums kept too narrow.
        QTest::newRow("loudest, 1003 samples") << constantPcm16(1003, -32768);
        QTest::newRow("loudest positive, 1003 samples") << constantPcm16(1003, 32767);
    }
    void barsFollowTheRuleSampleBySample()
    {
        QFETCH(QByteArray, pcm);
        const qsizetype samples = pcm.size() / 2;
        std::array<quint64, 72> squares{};
        std::array<qint64, 72> counts{};
        for (qsizetype i = 0; i < samples; ++i) {
            const auto bucket =
                std::clamp(qsizetype(std::floor(double(i) / double(samples) * 72.0)), qsizetype(0),
                           qsizetype(71));
            const qint64 sample = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
            squares[bucket] += quint64(sample * sample);
            ++counts[bucket];
        }
        // 1073741824 is 32768 squared and scales the mean square to 0 to 1: 13 samples of -32768
        // give 13 × 2^30 / 2^30 / 13 = 1. Empty buckets skip the division by zero.
        QList<double> expected;
        for (int bucket = 0; bucket < 72; ++bucket)
            expected.append(WaveformBuilder::shapeAmplitude(
                counts[bucket] == 0
                    ? 0.0
                    : std::sqrt(double(squares[bucket]) / 1073741824.0 / double(counts[bucket]))));
        QCOMPARE(WaveformBuilder::fromPcm16Bytes(pcm), expected);
    }

    void amplitudeShape_data()
    {
        QTest::addColumn<double>("rms");
        QTest::addColumn<double>("height");
        QTest::newRow("0.05") << 0.05 << 0.2598;
        QTest::newRow("0.1") << 0.1 << 0.4756;
        QTest::newRow("0.2") << 0.2 << 0.8216;
        QTest::newRow("0.259") << 0.259 << 1.0;
        QTest::newRow("0.8") << 0.8 << 1.0;
        QTest::newRow("0.012") << 0.012 << 0.0;
    }

    void amplitudeShape()
    {
        QFETCH(double, rms);
        QFETCH(double, height);
        QVERIFY2(qAbs(WaveformBuilder::shapeAmplitude(rms) - height) < 0.00006,
                 qPrintable(QString::number(WaveformBuilder::shapeAmplitude(rms))));
        // The same through the builder, from samples of that level.
        if (rms < 0.5) {
            // A sine of RMS 0.8 would peak at 0.8 × √2 = 1.13, beyond full scale, so that row
            // stops above. 7200 samples put 100 in each bar.
            const QList<double> bars = WaveformBuilder::fromPcm16Bytes(sinePcm16WithRms(7200, rms));
            QVERIFY2(qAbs(bars.first() - height) < 0.002,
                     qPrintable(QString::number(bars.first())));
        }
    }

    void aQuietConstantDrawsNothing()
    {
        // 393 / 32768 is 0.01199, just under the 0.012 that the shape maps to 0.
        const QList<double> bars = WaveformBuilder::fromPcm16Bytes(constantPcm16(720, 393));
        QCOMPARE(bars, QList<double>(72, 0.0));
    }

    void exceptionsReadAsTheirCodeAndMessage()
    {
        QCOMPARE(RecordingException(RecordingErrorCode::emptyRecording, u"Recording is empty."_s)
                     .toString(),
                 u"RecordingException(RecordingErrorCode.emptyRecording): Recording is empty."_s);
        QCOMPARE(RecordingException(RecordingErrorCode::inputSourceUnavailable,
                                    u"Selected microphone is not available."_s, u"hw:2"_s)
                     .toString(),
                 u"RecordingException(RecordingErrorCode.inputSourceUnavailable): Selected "
                 u"microphone is not available. Cause: hw:2"_s);
    }
};

QTEST_GUILESS_MAIN(RecordingFormatTest)
#include "test_recording_format.moc"
