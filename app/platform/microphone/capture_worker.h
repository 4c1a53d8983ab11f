#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioSource;
class QIODevice;

namespace melodeck {

// Lives on the capture thread: reads the audio source as data comes and hands it on in chunks
// of a fixed size (the last one of a stop may be shorter).
class CaptureWorker : public QObject
{
    Q_OBJECT
public:
    explicit CaptureWorker(QObject *parent = nullptr);
    ~CaptureWorker() override;

public Q_SLOTS:
    void start(const QAudioDevice &device, const QAudioFormat &format, int chunkSize);
    void stop();
    void cancel();

Q_SIGNALS:
    // Exactly one of these answers each start.
    void started();
    void startFailed(const QString &message);
    void chunk(const QByteArray &bytes);
    void failed(const QString &message);
    void ended();

private:
    void readAvailable();
    void close();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_input = nullptr;
    QByteArray m_pending;
    int m_chunkSize = 4096;
};

} // namespace melodeck
