// The Qt player plays a short sound to its end, even when the back end's reading thread was
// just about to sleep as play came: this program stands in for Qt's QWaitCondition::wait (the
// executable exports it), so the test holds that thread there, as a loaded machine does now
// and then.
#include "audio/audio_player.h"
#include "await.h"
#include "private_sound_server.h"
#include "tone_wav.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <dlfcn.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

std::atomic<bool> g_holdReader = false;
std::atomic<bool> g_readerHeld = false;
std::atomic<bool> g_playReturned = false;
std::atomic<bool> g_decoderSlept = false;

// Keeps the reading thread between its look at its work and its sleep, with its lock held,
// until play has returned, or for at most 300 ms after that look (a play that waits for the
// lock would wait for ever otherwise).
void holdReaderBeforeItSleeps()
{
    const QString thread = QThread::currentThread()->objectName();
    // Once the decoder sleeps, nothing but play wakes the reader.
    if (thread == "AudioDecoderThread"_L1)
        g_decoderSlept = true;
    if (thread != "Demuxer"_L1 || !g_holdReader.exchange(false))
        return;
    g_readerHeld = true;
    const QDeadlineTimer released(300);
    while (!g_playReturned && !released.hasExpired())
        QThread::usleep(200);
}

} // namespace

bool QWaitCondition::wait(QMutex *mutex, QDeadlineTimer deadline)
{
    using Wait = bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer);
    static const auto qtWait = reinterpret_cast<Wait>(
        dlvsym(RTLD_NEXT, "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer", "Qt_6"));
    holdReaderBeforeItSleeps();
    return qtWait(this, mutex, deadline);
}

class AudioPlayerStartTest : public QObject
{
    Q_OBJECT

private:
    test::PrivateSoundServer m_server;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void playsToTheEnd_data()
    {
        QTest::addColumn<bool>("readerAboutToSleep");
        // Nothing but the player wakes the reader again.
        QTest::newRow("reader about to sleep") << true;
        // The reader reads the whole sound at once: nothing may throw that away.
        QTest::newRow("reader awake") << false;
    }

    void playsToTheEnd()
    {
        QFETCH(bool, readerAboutToSleep);
        // Shorter than what the reader buffers, so it reads to the end without sleeping.
        QFile file(m_dir.filePath(u"chime.wav"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test::toneWav(150));
        file.close();

        QtAudioPlayer player;
        g_holdReader = readerAboutToSleep;
        g_readerHeld = false;
        g_playReturned = false;
        g_decoderSlept = false;
        QVERIFY(test::await(player.loadFile(file.fileName())));
        QTRY_VERIFY(g_readerHeld == readerAboutToSleep && g_decoderSlept);
        test::await(player.play());
        g_playReturned = true;
        QTRY_COMPARE_WITH_TIMEOUT(player.state().processingState, AudioProcessingState::completed,
                                  10000);
        QVERIFY(!player.state().playing);
    }
};

QTEST_GUILESS_MAIN(AudioPlayerStartTest)
#include "audio_player_start_test.moc"
