#include "audio/audio_player.h"
#include "await.h"
#include "idle_frames.h"
#include "tone_wav.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

// The Qt player on a machine without any sound server: playing is refused, the program
// goes on.
class AudioWithoutDeviceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playIsRefusedWithoutAnOutput()
    {
        QVERIFY(QMediaDevices::audioOutputs().isEmpty());
        QTemporaryDir dir;
        QFile file(dir.filePath(u"tone.wav"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test::toneWav(300));
        file.close();

        QtAudioPlayer player;
        test::await(player.loadFile(file.fileName()));
        QVERIFY_THROWS_EXCEPTION(AudioPlayerError, test::await(player.play()));
        // Given a moment, a player that had started would have crashed by now.
        test::proveNothingHappensFor(300);
        QVERIFY(!player.state().playing);
    }
};

int main(int argc, char **argv)
{
    // No server answers here, before anything looks for audio devices.
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", QFile::encodeName(nowhere.filePath(u"no-server"_s)));
    QGuiApplication app(argc, argv);
    AudioWithoutDeviceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "audio_without_device_test.moc"
