#include "await.h"
#include "idle_frames.h"
#include "microphone/microphone_permission.h"
#include "microphone/microphone_recorder.h"
#include "private_sound_server.h"

#include <QElapsedTimer>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace melodeck;
using melodeck::test::await;

// The Qt recorder against a sound server of the test's own, whose microphone plays 440 Hz.
class MicrophoneRecorderTest : public QObject
{
    Q_OBJECT

private:
    test::PrivateSoundServer m_server;

    static std::unique_ptr<QtMicrophoneRecorder> recorder()
    {
        return std::make_unique<QtMicrophoneRecorder>(
            std::make_shared<GrantedMicrophonePermission>());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void listsTheServersMicrophone()
    {
        auto microphone = recorder();
        QVERIFY(await(microphone->hasPermission(false)));
        QVERIFY(await(microphone->isPcm16StreamSupported()));
        const QList<AudioInputInfo> inputs = await(microphone->listInputDevices());
        QVERIFY(std::any_of(inputs.begin(), inputs.end(), [](const AudioInputInfo &input) {
            return input.id.contains(u"test_microphone"_s);
        }));
    }

    void fiveSecondsGiveFiveSecondsOfContinuousTone()
    {
        auto microphone = recorder();
        QByteArray captured;
        QList<qsizetype> chunkSizes;
        bool ended = false;
        connect(microphone.get(), &MicrophoneRecorder::pcmChunk, this,
                [&](const QByteArray &chunk) {
                    captured += chunk;
                    chunkSizes << chunk.size();
                });
        connect(microphone.get(), &MicrophoneRecorder::streamEnded, this, [&] { ended = true; });
        await(microphone->startPcmStream({}));
        // Timed from the first sound: the test server's own start-up is not the recorder's.
        QTRY_VERIFY_WITH_TIMEOUT(!captured.isEmpty(), 5000);
        captured.clear();
        chunkSizes.clear();
        QElapsedTimer wall;
        wall.start();
        QTRY_VERIFY_WITH_TIMEOUT(wall.elapsed() >= 5000, 7000);
        // A busy machine may wake the wait late: the sound captured is compared with the
        // time that really passed, not with the five seconds asked for.
        const double waited = wall.elapsed() / 1000.0;
        await(microphone->stop());
        QTRY_VERIFY(ended);

        const double seconds = double(captured.size()) / 88200.0;
        QVERIFY2(seconds >= 4.9 && seconds <= waited + 0.1,
                 qPrintable(u"%1 s captured in %2 s"_s.arg(seconds).arg(waited)));
        // Every chunk but the last is 4,096 bytes.
        for (qsizetype i = 0; i + 1 < chunkSizes.size(); ++i)
            QCOMPARE(chunkSizes.at(i), 4096);
        // A 440 Hz tone rises through zero every 100.2 samples; a gap or a dropped buffer
        // would put two rises far apart or close together.
        const qsizetype samples = captured.size() / 2;
        auto at = [&](qsizetype i) {
            return qFromLittleEndian<qint16>(captured.constData() + 2 * i);
        };
        qsizetype lastRise = -1;
        int rises = 0;
        for (qsizetype i = 1; i < samples; ++i) {
            if (at(i - 1) < 0 && at(i) >= 0) {
                if (lastRise >= 0) {
                    const qsizetype gap = i - lastRise;
                    if (gap < 99 || gap > 102)
                        QFAIL(qPrintable(
                            u"a break in the tone at sample %1 (%2 apart)"_s.arg(i).arg(gap)));
                }
                lastRise = i;
                ++rises;
            }
        }
        QVERIFY2(rises >= 2150, qPrintable(QString::number(rises)));
    }

    void cancelEndsWithoutMoreChunks()
    {
        auto microphone = recorder();
        int chunks = 0;
        connect(microphone.get(), &MicrophoneRecorder::pcmChunk, this, [&] { ++chunks; });
        await(microphone->startPcmStream({}));
        QTRY_VERIFY_WITH_TIMEOUT(chunks > 2, 5000);
        await(microphone->cancel());
        QTest::qWait(100); // let queued chunks of the capture thread arrive
        const int afterCancel = chunks;
        test::proveNothingHappensFor(300);
        QCOMPARE(chunks, afterCancel);
    }

    void anUnknownMicrophoneCannotOpen()
    {
        auto microphone = recorder();
        PcmStreamSettings settings;
        settings.device = AudioInputInfo{u"no-such-device"_s, u"None"_s};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(microphone->startPcmStream(settings)));
    }
};

QTEST_GUILESS_MAIN(MicrophoneRecorderTest)
#include "microphone_recorder_test.moc"
