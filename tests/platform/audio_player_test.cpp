/*
 * Plays short generated tones through the Qt player and checks durations, positions, states and
 * errors. The sound server and the tone file are set up once and shared, while each test of the
 * player makes a player of its own. Loading, playing, seeking and pausing are awaited, but the
 * state may follow later, so the tests poll for it with a time limit. One test streams over http
 * from a second thread, and the last one covers the desktop audio session.
 */
#include "audio/audio_player.h"
#include "audio/audio_session.h"
#include "await.h"
#include "fake_service.h"
#include "private_sound_server.h"
#include "test_registry.h"
#include "tone_wav.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;

using test::toneWav;

namespace {

// Serves one file over http on a thread of its own: the back end opens a source on the
// calling thread, so a server on the test's thread would never answer it.
class ServingThread : public QThread
{
public:
    explicit ServingThread(QByteArray file) : m_file(std::move(file)) {}
    // Also when a check failed early: a thread object must not go while its thread runs.
    ~ServingThread() override
    {
        quit();
        wait();
    }

    // Written by run() before it releases the semaphore, so it may be read only after ready has
    // been acquired.
    QUrl url;
    QSemaphore ready;

protected:
    void run() override
    {
        // Created inside run(), so the service belongs to this thread and its event loop answers
        // the requests. It also goes on this thread, once quit() has ended exec().
        test::FakeService service;
        service.on(u"GET"_s, u"/recordings/2/named/take.wav"_s,
                   test::FakeReply::text(200, m_file, "audio/wav"));
        url = QUrl(service.baseUrl().toString() + u"/recordings/2/named/take.wav"_s);
        ready.release();
        exec();
    }

private:
    QByteArray m_file;
};

} // namespace

// The Qt player against a sound server of the test's own.
class AudioPlayerTest : public QObject
{
    Q_OBJECT

private:
    test::PrivateSoundServer m_server;
    QTemporaryDir m_dir;
    QString m_tone;

    // Returns the full path, or an empty string when the file cannot be opened. The file is closed
    // on return, so the bytes are written out before a player opens it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return file.fileName();
    }

private Q_SLOTS:
    // If a check fails here, Qt Test skips the other tests, so they can rely on a running server
    // and on a tone of 1500 ms.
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
        // Allows 20 ms either way: 1480 to 1520 passes.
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
        // Both signals are connected before the load, so no early position or state is missed.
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
        // With the margin of 5, a step from 100 back to 95 passes and one to 94 fails.
        QVERIFY2(forward, qPrintable(QDebug::toString(positions)));
        // Positions come at intervals, so the last one may lie short of 1500; 1000 is enough to
        // show that most of the tone was followed.
        QVERIFY(positions.last() >= 1000);
        // The playing state must also have been sent with the signal, not just be found by asking
        // the player.
        QVERIFY(std::any_of(states.begin(), states.end(),
                            [](const AudioPlayerState &s) { return s.playing; }));
    }

    void aFileStreamedOverHttpPlaysToItsEnd()
    {
        ServingThread serving(toneWav(1500));
        serving.start();
        // Waits until the service listens and url is set; before that the address would be empty.
        serving.ready.acquire();
        // Declared after the server, so it goes first and no read of the back end's outlives it.
        QtAudioPlayer player;
        const std::optional<Milliseconds> duration = test::await(player.loadUrl(serving.url));
        QVERIFY(duration && qAbs(duration->count() - 1500) <= 20);
        test::await(player.play());
        QTRY_VERIFY_WITH_TIMEOUT(player.state().playing, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(player.state().processingState, AudioProcessingState::completed,
                                  10000);
        QVERIFY(!player.state().playing);
    }

    // After the seek to 1200 only about 300 ms are left to play. A second play on the completed
    // sound has to start over instead of staying at the end.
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
        // A position below 1000 can come only from a new start, since both the earlier seek and
        // the end lie beyond it.
        QVERIFY(player.position() < 1000ms);
        test::await(player.pause());
        QTRY_VERIFY(!player.state().playing);
    }

    void unreadableSourcesThrow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Empty bytes mean that no file is written at all, so the player is given a path that does
        // not exist.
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
        // After a failed load there is nothing to play, and play must report that with the same
        // kind of error.
        QVERIFY_THROWS_EXCEPTION(AudioPlayerError, test::await(player.play()));
    }

    // There is no value to compare: the test passes when none of the four awaited calls throws.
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
