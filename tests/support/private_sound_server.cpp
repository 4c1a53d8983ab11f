/*
 * Starts a PulseAudio daemon on a Unix socket inside a temporary folder and polls that socket
 * until it accepts a connection. The configuration, the socket and the daemon's home all live in
 * that folder. Each failing exit sets the error text first, and PULSE_SERVER changes only once the
 * server has answered.
 */
#include "private_sound_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace melodeck::test {

bool PrivateSoundServer::start()
{
    const QString program = QStandardPaths::findExecutable(u"pulseaudio"_s);
    if (program.isEmpty()) {
        m_error = u"pulseaudio is not installed (scripts/setup.sh installs it)"_s;
        return false;
    }
    const QString socket = m_dir.filePath(u"native"_s);
    QFile config(m_dir.filePath(u"server.pa"_s));
    if (!config.open(QIODevice::WriteOnly)) {
        m_error = u"cannot write the server's configuration"_s;
        return false;
    }
    // The sine plays into the mono sink test_tone, whose monitor is remapped as test_microphone,
    // so recording hears the tone while playback goes to the separate null sink test_output.
    config.write(
        QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                       "load-module module-null-sink sink_name=test_output\n"
                       "load-module module-null-sink sink_name=test_tone rate=44100 "
                       "channels=1\n"
                       "load-module module-sine sink=test_tone frequency=440\n"
                       "load-module module-remap-source source_name=test_microphone "
                       "master=test_tone.monitor channels=1\n"
                       "set-default-sink test_output\n"
                       "set-default-source test_microphone\n")
            .arg(socket)
            .toUtf8());
    config.close();

    // Its own home and runtime folder: no user's server, cookie or settings are touched,
    // and it runs the same as root (CI) as for a developer.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, m_dir.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_dir.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, m_dir.path());
    environment.insert(u"PULSE_RUNTIME_PATH"_s, m_dir.path());
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    m_server->setProcessEnvironment(environment);
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ends with the test, also when the test is killed (a time-out): never left running.
    m_server->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Staying in the foreground keeps the daemon this QProcess's own child, so the state check
    // below and the death signal apply to it. An idle time of -1 stops it from quitting while no
    // client is connected.
    m_server->start(program,
                    {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s,
                     u"--disable-shm=yes"_s, u"--log-level=error"_s, u"-F"_s, config.fileName()});
    if (!m_server->waitForStarted(5000)) {
        m_error = u"pulseaudio did not start: "_s + m_server->errorString();
        return false;
    }
    // A started process may not listen yet, so the socket is tried repeatedly, up to 200 ms a try
    // with 50 ms between.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // Checked on each round, so a daemon that exits early fails the start at once rather than
        // after 10 s.
        if (m_server->state() == QProcess::NotRunning) {
            m_error = u"pulseaudio ended at start-up"_s;
            return false;
        }
        QLocalSocket probe;
        probe.connectToServer(socket);
        if (probe.waitForConnected(200)) {
            qputenv("PULSE_SERVER", (u"unix:"_s + socket).toUtf8());
            return true;
        }
        QThread::msleep(50);
    }
    m_error = u"pulseaudio did not answer within 10 s"_s;
    return false;
}

} // namespace melodeck::test
