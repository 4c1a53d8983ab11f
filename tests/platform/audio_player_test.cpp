#include "audio/audio_player.h"
#include "audio/audio_session.h"
#include "await.h"
#include "private_sound_server.h"
#include "test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;

namespace {

// A mono 16-bit 44.1 kHz WAV of a 440 Hz tone.
QByteArray toneWav(int milliseconds)
{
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
    put32(4, quint32(pcm.size() + 36));
    header.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 44100);
    put32(28, 88200);
    put16(32, 2);
    put16(34, 16);
    header.replace(36, 4, "data");
    put32(40, quint32(pcm.size()));
    return header + pcm;
}

} // namespace

// The Qt player against a sound server of the test's own.
class AudioPlayerTest : public QObject
{
    Q_OBJECT

private:
    test::PrivateSoundServer m_server;
    QTemporaryDir m_dir;
    QString m_tone;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        m_tone = writeFile(u"tone.wav"_s, toneWav(1500));
        QVERIFY(!m_tone.isEmpty());
    }

    void loadAnswersTheDuration()
    {
        QtAudioPlayer player;
        const std::optional<Milliseconds> duration = test::await(player.loadFile(m_tone));
        QVERIFY(duration);
        QVERIFY2(qAbs(duration->count() - 1500) <= 20,
                 qPrintable(QString::number(duration->count())));
        QCOMPARE(player.state().processingState, AudioProcessingState::ready);
        QVERIFY(!player.state().playing);
    }

    void playsToTheEndWithRisingPositions()
    {
        QtAudioPlayer player;
        QList<qint64> positions;
        QList<AudioPlayerState> states;
        connect(&player, &AudioPlayer::positionChanged, this,
                [&](Milliseconds p) { positions << p.count(); });
        connect(&player, &AudioPlayer::stateChanged, this,
                [&](AudioPlayerState s) { states << s; });
        test::await(player.loadFile(m_tone));
        test::await(player.play());
        QTRY_VERIFY_WITH_TIMEOUT(player.state().playing, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(player.state().processingState, AudioProcessingState::completed,
                                  10000);
        QVERIFY(!positions.isEmpty());
        // The back end's two clocks may differ by a millisecond; nothing goes further back.
        const bool forward =
            std::adjacent_find(positions.begin(), positions.end(),
                               [](qint64 a, qint64 b) { return b < a - 5; }) == positions.end();
        QVERIFY2(forward, qPrintable(QDebug::toString(positions)));
        QVERIFY(positions.last() >= 1000);
        QVERIFY(std::any_of(states.begin(), states.end(),
                            [](const AudioPlayerState &s) { return s.playing; }));
    }

    void seeksAndPlaysAgainFromTheStartAfterTheEnd()
    {
        QtAudioPlayer player;
        test::await(player.loadFile(m_tone));
        test::await(player.seek(1200ms));
        QTRY_VERIFY(qAbs(player.position().count() - 1200) <= 50);
        test::await(player.play());
        QTRY_COMPARE_WITH_TIMEOUT(player.state().processingState, AudioProcessingState::completed,
                                  10000);
        test::await(player.play());
        QTRY_VERIFY_WITH_TIMEOUT(player.state().playing, 5000);
        QVERIFY(player.position() < 1000ms);
        test::await(player.pause());
        QTRY_VERIFY(!player.state().playing);
    }

    void unreadableSourcesThrow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not audio") << QByteArray("this is no sound at all, only text", 34);
    }

    void unreadableSourcesThrow()
    {
        QFETCH(QByteArray, bytes);
        const QString path =
            bytes.isEmpty() ? m_dir.filePath(u"absent.wav"_s) : writeFile(u"text.wav"_s, bytes);
        QtAudioPlayer player;
        QVERIFY_THROWS_EXCEPTION(AudioPlayerError, test::await(player.loadFile(path)));
        QVERIFY_THROWS_EXCEPTION(AudioPlayerError, test::await(player.play()));
    }

    void theDesktopSessionAcceptsEveryConfiguration()
    {
        DesktopAudioSession session;
        test::await(session.configure(AudioSessionConfiguration::musicPlayback()));
        test::await(session.configure(AudioSessionConfiguration::interfaceSounds()));
        test::await(session.configure(AudioSessionConfiguration::playAndRecord()));
        test::await(session.activate());
    }
};

QTEST_GUILESS_MAIN(AudioPlayerTest)
#include "audio_player_test.moc"
