#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace melodeck::test {

// A PulseAudio server of the test's own: a silent output and a microphone that plays a
// 440 Hz sine, reached through PULSE_SERVER, which `start` sets for this process before
// anything opens an audio device. The server stops with the object.
class PrivateSoundServer
{
public:
    ~PrivateSoundServer();

    // False with `error()` saying why (not installed, did not come up within 10 s).
    bool start();
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_error;
};

} // namespace melodeck::test
