#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace melodeck::test {

// A PulseAudio server of the test's own: a silent output and a microphone that plays a
// 440 Hz sine, reached through PULSE_SERVER, which `start` sets for this process before
// anything opens an audio device. The server runs until the process ends: Qt Multimedia's
// audio engine leaves it from the process's exit handlers, after every object is gone, and a
// server that went first makes that leaving crash now and then.
class PrivateSoundServer
{
public:
    // False with `error()` saying why (not installed, did not come up within 10 s).
    bool start();
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    // Never deleted (deleting a QProcess kills it); the kernel ends it with the process.
    QProcess *m_server = new QProcess;
    QString m_error;
};

} // namespace melodeck::test
