/*
 * Imitates a microphone recorder with scripted answers and, on request, a stream made in real
 * time. Each call is logged first, then answers, fails or waits as its settings say. In real-time
 * mode a source thread emits numbered chunks that reach listeners through a queued connection, and
 * stop, cancel, a new start and the destructor all end that thread through stopRealTimeSource().
 */
#include "fake_microphone_recorder.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck::test {

// Makes numbered samples at 44.1 kHz in real time on a thread of its own and hands them on in
// 4,096-byte chunks, queued to the recorder's thread as a microphone's capture thread does.
class RealTimePcmSource : public QThread
{
    Q_OBJECT
public:
    void finish() { m_running = false; }

Q_SIGNALS:
    void chunk(const QByteArray &bytes);

protected:
    void run() override
    {
        constexpr qint64 kChunkBytes = 4096;
        constexpr qint64 kBytesPerSecond = 88200;
        QElapsedTimer clock;
        clock.start();
        qint64 produced = 0;
        qint64 sample = 0;
        while (m_running) {
            // The amount due follows from the elapsed time, so short or long sleeps do not add up
            // to drift. After 100 ms 8,820 bytes are due, which allows two chunks (8,192 bytes);
            // the third waits until 12,288 are due, at about 139 ms.
            const qint64 due = clock.nsecsElapsed() * kBytesPerSecond / 1'000'000'000;
            while (m_running && produced + kChunkBytes <= due) {
                QByteArray bytes(kChunkBytes, Qt::Uninitialized);
                // Sample values count from 1 to 30000 and start over, so a chunk holds 2,048
                // consecutive numbers, the first one 1 to 2048. A lost or swapped chunk shows as a
                // jump, and zero does not occur.
                for (qint64 i = 0; i < kChunkBytes / 2; ++i)
                    qToLittleEndian<qint16>(qint16(sample++ % 30000 + 1), bytes.data() + 2 * i);
                produced += kChunkBytes;
                Q_EMIT chunk(bytes);
            }
            QThread::msleep(5);
        }
    }

private:
    // Atomic because the recorder's thread clears it while run() reads it on the source thread.
    std::atomic<bool> m_running{true};
};

FakeMicrophoneRecorder::FakeMicrophoneRecorder() = default;

FakeMicrophoneRecorder::~FakeMicrophoneRecorder()
{
    // The thread has to end before the recorder's members are destroyed.
    stopRealTimeSource();
}

// Returns normally unless told to fail or never to answer; the caller then gives its own scripted
// value.
QCoro::Task<> FakeMicrophoneRecorder::replyOrWait(Reply reply, const char *failure)
{
    if (reply == Reply::never) {
        co_await qCoro(this, &FakeMicrophoneRecorder::answersReleased);
        // Still no answer: the caller gave up long ago or the test ends.
        throw std::runtime_error("released without an answer");
    }
    if (reply == Reply::fail)
        throw std::runtime_error(failure);
}

QCoro::Task<bool> FakeMicrophoneRecorder::hasPermission(bool askUser)
{
    // Logged before the wait, so a request that gets no answer still shows in the list.
    calls << (askUser ? u"requestPermission"_s : u"hasPermission"_s);
    auto replied = askUser ? replyOrWait(requestReply, "the permission request failed")
                           : replyOrWait(permissionReply, "the permission query failed");
    co_await replied;
    // Asking the user and merely querying have separate answers, read after the wait, so a test
    // can let the query say no and the request say yes.
    co_return askUser ? requestAnswer : permission;
}

QCoro::Task<bool> FakeMicrophoneRecorder::isPcm16StreamSupported()
{
    calls << u"isPcm16StreamSupported"_s;
    co_return pcm16Supported;
}

QCoro::Task<QList<AudioInputInfo>> FakeMicrophoneRecorder::listInputDevices()
{
    calls << u"listInputDevices"_s;
    auto replied = replyOrWait(devicesReply, "the device listing failed");
    co_await replied;
    co_return QList<AudioInputInfo>(devices); // a copy: QCoro moves what it returns
}

QCoro::Task<> FakeMicrophoneRecorder::startPcmStream(PcmStreamSettings settings)
{
    calls << u"startPcmStream"_s;
    // Kept even when the start then fails, so the requested settings can be checked in that case
    // too.
    lastSettings = settings;
    if (startFailure)
        throw std::runtime_error(startFailure->toStdString());
    if (realTime) {
        // A second start replaces the running source, so two threads do not feed the stream
        // together.
        stopRealTimeSource();
        m_source = std::make_unique<RealTimePcmSource>();
        connect(m_source.get(), &RealTimePcmSource::chunk, this, &MicrophoneRecorder::pcmChunk,
                Qt::QueuedConnection);
        m_source->start(QThread::TimeCriticalPriority);
    }
    co_return;
}

QCoro::Task<> FakeMicrophoneRecorder::stop()
{
    calls << u"stop"_s;
    stopRealTimeSource();
    if (endsOnStop) {
        // After every chunk already queued, as a real stream ends.
        QMetaObject::invokeMethod(this, &MicrophoneRecorder::streamEnded, Qt::QueuedConnection);
    }
    co_return;
}

// Ends the source as stop() does, but does not announce the end of the stream, whatever endsOnStop
// says.
QCoro::Task<> FakeMicrophoneRecorder::cancel()
{
    calls << u"cancel"_s;
    stopRealTimeSource();
    co_return;
}

void FakeMicrophoneRecorder::stopRealTimeSource()
{
    if (!m_source)
        return;
    // The order matters: clear the flag, wait for run() to return, then destroy. Destroying a
    // QThread that is still running aborts the program. The wait is short, as the loop looks at
    // the flag between sleeps of about 5 ms.
    m_source->finish();
    m_source->wait();
    m_source.reset();
}

} // namespace melodeck::test

#include "fake_microphone_recorder.moc"
