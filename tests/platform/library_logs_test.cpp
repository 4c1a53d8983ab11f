#include "audio/audio_player.h"
#include "await.h"
#include "lifecycle/process_end.h"
#include "logging/library_logs.h"
#include "private_sound_server.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

const QString kPlayArgument = u"--play-a-sound"_s;

// The child's whole life, as a program's first sound: the back end comes in and one of the
// interface sounds plays to its end.
int playASound()
{
    quietUncategorizedDebugLines();
    QtAudioPlayer player;
    test::await(
        player.loadFile(QStringLiteral(MELODECK_SOURCE_DIR "/assets/sounds/message_received.mp3")));
    test::await(player.play());
    const bool ended = QTest::qWaitFor(
        [&] { return player.state().processingState == AudioProcessingState::completed; }, 10000);
    return ended ? 0 : 2;
}

} // namespace

// What the program's first sound writes to its log, told apart in a child of the test's: the
// back end's codec list and FFmpeg's warnings only when QT_LOGGING_RULES asks for them.
class LibraryLogsTest : public QObject
{
    Q_OBJECT

private:
    test::PrivateSoundServer m_server;

    QString childLog(const QString &rules)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_LOGGING_RULES"_s);
        if (!rules.isEmpty())
            environment.insert(u"QT_LOGGING_RULES"_s, rules);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {kPlayArgument});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return u"the child failed: "_s + QString::fromUtf8(child.readAll());
        return QString::fromUtf8(child.readAll());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void aSoundWritesNothingUnasked()
    {
        const QString log = childLog({});
        QVERIFY2(!log.contains(u">>>> listing codecs"_s), qPrintable(log));
        QVERIFY2(!log.contains(u"mp3float"_s), qPrintable(log));
        QVERIFY2(!log.contains(u"failed"_s), qPrintable(log));
    }

    void theRulesAskForBoth()
    {
        const QString log = childLog(u"default.debug=true;melodeck.audio.ffmpeg.debug=true"_s);
        QVERIFY2(log.contains(u">>>> listing codecs"_s), qPrintable(log));
        QVERIFY2(log.contains(u"mp3float"_s), qPrintable(log));
    }
};

int main(int argc, char *argv[])
{
    bool child = false;
    int code = 0;
    {
        QCoreApplication application(argc, argv);
        child = application.arguments().contains(kPlayArgument);
        if (child) {
            code = playASound();
        } else {
            LibraryLogsTest test;
            code = QTest::qExec(&test, argc, argv);
        }
    }
    // The child ends as the program does; its exit code is part of what the test reads.
    if (child)
        endProcess(code);
    return code;
}

#include "library_logs_test.moc"
