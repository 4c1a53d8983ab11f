// The interface sounds: one load per sound until a play fails, the ambient session before
// every play, the failure's log line; the checked-in files against a fresh run of their tool
// and played by the real player to their length.
#include "await.h"
#include "notifications/application/app_sound_effects.h"
#include "private_sound_server.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Filled by the message handler below and emptied by init() before every test function and data
// row. It sits at file scope because a Qt message handler is a plain function pointer that carries
// no object.
QStringList g_soundLines;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the text of one logging category and then hands every message on to the handler that was
// installed before, so Qt Test still prints and counts messages as usual.
void collectSoundLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1StringView(context.category) == "melodeck.sound_effects"_L1)
        g_soundLines.append(message);
    g_previousHandler(type, context, message);
}

// A file that cannot be opened reads as an empty array, the same as an empty file, so a caller
// that compares two files must also check that one of them holds something.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString assets = QStringLiteral(MELODECK_SOURCE_DIR "/assets/sounds");

} // namespace

class InterfaceSoundsTest : public QObject
{
    Q_OBJECT

private:
    // A member, so the server started in initTestCase() lives until the last test function has
    // run.
    PrivateSoundServer m_server;

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(collectSoundLines);
        // A failure here makes Qt Test skip the remaining test functions.
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    }
    void init() { g_soundLines.clear(); }

    void aSoundLoadsOnceThenOnlyPlays()
    {
        TestRegistry registry;
        const auto sounds = registry.container->read(appSoundEffectsProvider);
        const auto players = registry.audioPlayers.players();
        // The tests below find a player by its place in this list: 0 is the sent sound, 1 the
        // received sound and 3 the notification sound.
        QCOMPARE(players.size(), 4);
        FakeAudioPlayer *sent = players.at(0);
        sounds->playMessageSent();
        sounds->playMessageSent();
        // Playing goes on after the call returns, so the test polls. Once the second play is
        // recorded, the counts below cover both calls: one load, but two rewinds to the start.
        QTRY_COMPARE(sent->calls.count(u"play"_s), 2);
        QCOMPARE(sent->loadCount(), 1);
        QCOMPARE(sent->calls.first(), u"loadUrl:qrc:/assets/sounds/message_sent.mp3"_s);
        QCOMPARE(sent->calls.count(u"seek:0"_s), 2);
        // Two plays give two configurations and two activations: the session is set up again even
        // when the sound is already loaded.
        QCOMPARE(registry.audioSession->configurations.size(), 2);
        QCOMPARE(registry.audioSession->configurations.first(),
                 AudioSessionConfiguration::interfaceSounds());
        QCOMPARE(registry.audioSession->activations, 2);
        // Each sound has a player of its own.
        sounds->playNotificationReceived();
        QTRY_COMPARE(players.at(3)->calls.count(u"play"_s), 1);
        QCOMPARE(players.at(3)->calls.first(),
                 u"loadUrl:qrc:/assets/sounds/notification_received.mp3"_s);
        // A sound nobody asked for has not even been loaded, so loading waits for the first play.
        QCOMPARE(players.at(1)->calls, QStringList());
        QVERIFY(g_soundLines.isEmpty());
    }

    void aFailedPlayIsLoggedAndTheNextLoadsAgain()
    {
        TestRegistry registry;
        const auto sounds = registry.container->read(appSoundEffectsProvider);
        FakeAudioPlayer *received = registry.audioPlayers.players().at(1);
        // Makes this fake player's load fail with the given text, which must then turn up in the
        // log line.
        received->loadFailure = u"no decoder"_s;
        sounds->playMessageReceived();
        QTRY_COMPARE(g_soundLines.size(), 1);
        QVERIFY2(g_soundLines.first().startsWith(
                     u"Sound effect playback failed for assets/sounds/message_received.mp3"_s),
                 qPrintable(g_soundLines.first()));
        QVERIFY(g_soundLines.first().contains(u"no decoder"_s));
        received->loadFailure.reset();
        sounds->playMessageReceived();
        QTRY_COMPARE(received->calls.count(u"play"_s), 1);
        // Two loads: the one that failed and the one after it. A failed load is not remembered as
        // done.
        QCOMPARE(received->loadCount(), 2);

        // A session that cannot be configured only logs, and the next play tries again.
        registry.audioSession->failure = u"busy"_s;
        sounds->playMessageReceivedInChat();
        // The list still holds the line of the failed load, so the session's failure makes it two.
        QTRY_COMPARE(g_soundLines.size(), 2);
        QVERIFY(g_soundLines.last().contains(u"message_received_in_chat.mp3"_s));
    }

    // Compares bytes, not sound, so any change in the tool's output fails here until the
    // checked-in files are written again.
    void theToolWritesTheCheckedInFiles()
    {
#ifndef INTERFACE_SOUNDS_TOOL
        QSKIP("The interface sounds tool needs LAME (libmp3lame-dev), which the setup installs");
#else
        QTemporaryDir out;
        QProcess tool;
        tool.start(QStringLiteral(INTERFACE_SOUNDS_TOOL), {out.path()});
        // Also false when the tool could not be started. The exit code below has a meaning only
        // after the process has finished.
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        for (const QString &name :
             {u"message_sent.mp3"_s, u"message_received.mp3"_s, u"message_received_in_chat.mp3"_s,
              u"notification_received.mp3"_s}) {
            const QByteArray written = contents(QDir(out.path()).filePath(name));
            // Without this check, a file missing on both sides would compare as equal.
            QVERIFY(!written.isEmpty());
            QVERIFY2(written == contents(assets + u'/' + name),
                     qPrintable(name + u" differs from a fresh run: build the target "
                                       u"interface_sounds_data to write it again"_s));
        }
#endif
    }

    // The milliseconds are the shortest length accepted for each sound. The row for 180 passes
    // with 180 to 232.
    void theFilesPlayForTheirLength_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("sent") << u"message_sent.mp3"_s << 180;
        QTest::newRow("received") << u"message_received.mp3"_s << 320;
        QTest::newRow("in chat") << u"message_received_in_chat.mp3"_s << 160;
        QTest::newRow("notification") << u"notification_received.mp3"_s << 600;
    }

    void theFilesPlayForTheirLength()
    {
        QFETCH(QString, name);
        QFETCH(int, milliseconds);
        QtAudioPlayer player;
        const std::optional<Milliseconds> duration =
            await(player.loadUrl(QUrl(u"qrc:/assets/sounds/"_s + name)));
        // Loading may give no duration, and the next check dereferences it.
        QVERIFY(duration);
        // The player counts whole MP3 frames of 1152 samples, with the encoder's delay of
        // 1105 samples: at most 52 ms more than the chime itself.
        QVERIFY2(duration->count() >= milliseconds && duration->count() <= milliseconds + 52,
                 qPrintable(QString::number(duration->count())));
        await(player.play());
        // The end of the sound is seen in the player's state, not in the result of play(), so the
        // test polls for up to ten seconds, longer than the default five.
        QTRY_COMPARE_WITH_TIMEOUT(player.state().processingState, AudioProcessingState::completed,
                                  10000);
    }
};

QTEST_GUILESS_MAIN(InterfaceSoundsTest)
#include "test_interface_sounds.moc"
