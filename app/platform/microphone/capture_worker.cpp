/*
 * Runs one capture at a time: start opens the device, readAvailable cuts the incoming bytes into
 * chunks, and stop or cancel ends it. Bytes short of a full chunk wait in m_pending between reads.
 * stop sends them as a last chunk before ended, while cancel drops them and emits nothing.
 */
#include "microphone/capture_worker.h"

#include <QAudioSource>

namespace melodeck {

CaptureWorker::CaptureWorker(QObject *parent) : QObject(parent) {}

CaptureWorker::~CaptureWorker()
{
    close();
}

void CaptureWorker::start(const QAudioDevice &device, const QAudioFormat &format, int chunkSize)
{
    close();
    m_pending.clear();
    // At least one 16-bit sample: with a size of 0 the loop in readAvailable would never advance.
    m_chunkSize = std::max(chunkSize, 2);
    m_source = std::make_unique<QAudioSource>(device, format);
    // The device hands over 10 ms at a time: PulseAudio delivers larger fragments only after a
    // start-up delay of up to 2 s. The chunks handed on keep their own size.
    m_source->setBufferSize(std::max(format.bytesForDuration(10'000), 2));
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this] {
        if (m_source && m_source->error() != QAudio::NoError) {
            Q_EMIT failed(QStringLiteral("The microphone stream failed (error %1).")
                              .arg(int(m_source->error())));
        }
    });
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        close();
        Q_EMIT startFailed(QStringLiteral("The microphone cannot be opened."));
        return;
    }
    connect(m_input, &QIODevice::readyRead, this, &CaptureWorker::readAvailable);
    Q_EMIT started();
}

void CaptureWorker::readAvailable()
{
    if (!m_input)
        return;
    m_pending.append(m_input->readAll());
    qsizetype at = 0;
    // With a chunk size of 4096 and 10000 bytes pending, two chunks go out and 1808 bytes stay for
    // the next read.
    while (m_pending.size() - at >= m_chunkSize) {
        Q_EMIT chunk(m_pending.mid(at, m_chunkSize));
        at += m_chunkSize;
    }
    m_pending.remove(0, at);
}

void CaptureWorker::stop()
{
    if (m_input) {
        readAvailable();
        if (!m_pending.isEmpty())
            Q_EMIT chunk(std::exchange(m_pending, {}));
    }
    close();
    Q_EMIT ended();
}

void CaptureWorker::cancel()
{
    close();
    m_pending.clear();
}

void CaptureWorker::close()
{
    if (m_input)
        m_input->disconnect(this);
    m_input = nullptr;
    if (m_source) {
        // Disconnected before stop, so that ending the stream on purpose cannot emit failed.
        m_source->disconnect(this);
        m_source->stop();
        m_source.reset();
    }
}

} // namespace melodeck
