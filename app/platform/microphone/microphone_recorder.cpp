/*
 * Drives a CaptureWorker on a thread of its own and passes its signals on as the recorder's.
 * Commands go to the worker as queued calls, so they run there in the order they were made.
 * startPcmStream picks the device, queues the start and suspends until the worker's started or
 * startFailed reaches a StartAnswer. Destroying the recorder answers a start that still waits,
 * then ends the thread.
 */
#include "microphone/microphone_recorder.h"

#include "audio/media_backend.h"
#include "microphone/capture_worker.h"
#include "microphone/microphone_permission.h"

#include <QCoroSignal>
#include <QMediaDevices>
#include <QThread>

#include <stdexcept>

namespace melodeck {

namespace {

QAudioFormat pcm16Format(int sampleRate, int channels)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The one answer to a start, handed from the capture thread.
class StartAnswer : public QObject
{
    Q_OBJECT
public:
    void answer(std::optional<QString> failure)
    {
        // Only the first answer counts: the worker's and the destructor's can both arrive.
        if (answered)
            return;
        answered = true;
        // Stored before done is emitted, because the waiting coroutine reads it when it wakes.
        this->failure = std::move(failure);
        Q_EMIT done();
    }
    bool answered = false;
    std::optional<QString> failure;
Q_SIGNALS:
    void done();
};

} // namespace

QtMicrophoneRecorder::QtMicrophoneRecorder(std::shared_ptr<MicrophonePermission> permission,
                                           QObject *parent)
    : MicrophoneRecorder(parent), m_permission(std::move(permission)),
      m_thread(std::make_unique<QThread>()), m_worker(new CaptureWorker)
{
    selectMediaBackend();
    m_thread->setObjectName(QStringLiteral("melodeck-capture"));
    // The worker has no parent, as moveToThread requires, so the thread's finished signal has to
    // delete it.
    m_worker->moveToThread(m_thread.get());
    connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &CaptureWorker::chunk, this, &MicrophoneRecorder::pcmChunk);
    connect(m_worker, &CaptureWorker::failed, this, &MicrophoneRecorder::streamFailed);
    connect(m_worker, &CaptureWorker::ended, this, &MicrophoneRecorder::streamEnded);
    m_thread->start(QThread::TimeCriticalPriority);
}

QtMicrophoneRecorder::~QtMicrophoneRecorder()
{
    *m_alive = false;
    // The alive flag is already false, so a start woken by this throws before it touches the
    // recorder.
    if (m_abortStart)
        m_abortStart();
    m_worker->disconnect(this);
    QMetaObject::invokeMethod(m_worker, &CaptureWorker::cancel, Qt::QueuedConnection);
    m_thread->quit();
    // The thread deletes the worker as it finishes, and the worker's destructor closes the device
    // even if the queued cancel did not run.
    m_thread->wait();
}

QCoro::Task<bool> QtMicrophoneRecorder::hasPermission(bool askUser)
{
    // The coroutine's own reference keeps the permission object alive during the wait, even if the
    // recorder goes.
    auto permission = m_permission;
    auto granted = askUser ? permission->request() : permission->isGranted();
    co_return co_await granted;
}

QCoro::Task<bool> QtMicrophoneRecorder::isPcm16StreamSupported()
{
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    // Tests one fixed format, 44100 Hz mono, not the settings a later start may bring.
    co_return !input.isNull() && input.isFormatSupported(pcm16Format(44100, 1));
}

QCoro::Task<QList<AudioInputInfo>> QtMicrophoneRecorder::listInputDevices()
{
    QList<AudioInputInfo> inputs;
    for (const QAudioDevice &device : QMediaDevices::audioInputs())
        inputs.append({QString::fromUtf8(device.id()), device.description()});
    co_return inputs;
}

QCoro::Task<> QtMicrophoneRecorder::startPcmStream(PcmStreamSettings settings)
{
    QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (settings.device) {
        // A chosen device that is no longer listed leaves this null, so the start fails instead of
        // falling back to the default input.
        device = {};
        for (const QAudioDevice &input : QMediaDevices::audioInputs()) {
            if (QString::fromUtf8(input.id()) == settings.device->id)
                device = input;
        }
    }
    if (device.isNull())
        throw std::runtime_error("The microphone is not connected.");

    // A copy of the pointer, since m_alive itself cannot be read once the recorder is destroyed.
    const std::shared_ptr<bool> alive = m_alive;
    auto answer = std::make_shared<StartAnswer>();
    // Connected before the start is queued, so its answer cannot be missed. With the StartAnswer
    // as context, the lambdas run on its thread and not on the worker's.
    const auto started = connect(m_worker, &CaptureWorker::started, answer.get(),
                                 [answer = answer.get()] { answer->answer(std::nullopt); });
    const auto failed =
        connect(m_worker, &CaptureWorker::startFailed, answer.get(),
                [answer = answer.get()](const QString &message) { answer->answer(message); });
    m_abortStart = [pending = std::weak_ptr<StartAnswer>(answer)] {
        if (const auto answer = pending.lock())
            answer->answer(QStringLiteral("The microphone was released while it opened."));
    };
    const QAudioFormat format = pcm16Format(settings.sampleRate, settings.channels);
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, device, format, size = settings.bufferSize] {
            worker->start(device, format, size);
        },
        Qt::QueuedConnection);
    if (!answer->answered)
        co_await qCoro(answer.get(), &StartAnswer::done);
    // No member may be used before this check: the recorder may have gone during the wait.
    if (!*alive)
        throw std::runtime_error("The microphone was released while it opened.");
    m_abortStart = nullptr;
    disconnect(started);
    disconnect(failed);
    if (answer->failure)
        throw std::runtime_error(answer->failure->toStdString());
}

QCoro::Task<> QtMicrophoneRecorder::stop()
{
    // The task completes as soon as the stop is queued; streamEnded tells when the last chunk has
    // been handed over.
    QMetaObject::invokeMethod(m_worker, &CaptureWorker::stop, Qt::QueuedConnection);
    co_return;
}

QCoro::Task<> QtMicrophoneRecorder::cancel()
{
    // Queued as well, but the worker emits no ended for it, so no streamEnded follows.
    QMetaObject::invokeMethod(m_worker, &CaptureWorker::cancel, Qt::QueuedConnection);
    co_return;
}

} // namespace melodeck

#include "microphone_recorder.moc"
