/*
 * Carries one take from the microphone to a finished draft. start() checks permission and format
 * support, marks the take active and connects the recorder's signals, after which each chunk goes
 * to memory, the diagnostics and the take's file. stop() ends the recorder, waits a bounded time
 * for the stream to end and hands the buffer to a background job that writes the final WAV;
 * cancel() drops everything instead. Because these methods suspend, they check a shared alive flag
 * after waiting, before touching members again, and a generation number tells start() whether its
 * take is still the current one.
 */
#include "features/song_recordings/capture/record_recording_platform.h"

#include "async/background_work.h"
#include "async/clock.h"
#include "core/with_timeout.h"
#include "features/song_recordings/capture/pcm_silence.h"
#include "features/song_recordings/domain/recording_exception.h"
#include "features/song_recordings/domain/recording_format.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/domain/waveform_builder.h"
#include "features/song_recordings/recording_log.h"
#include "microphone/microphone_recorder.h"

#include <QCoroSignal>
#include <QDir>
#include <QSaveFile>

// Defined in capture_diagnostics.cpp, so both files log under the same category.
Q_DECLARE_LOGGING_CATEGORY(lcRecordingTiming)

using namespace Qt::StringLiterals;

namespace melodeck {

// Completed once by the end or the first error of the PCM stream.
class StreamDone : public QObject
{
    Q_OBJECT
public:
    void complete(std::optional<QString> failure = std::nullopt)
    {
        // The first outcome wins: an end that follows a failure neither erases the error nor emits
        // a second time.
        if (finished)
            return;
        finished = true;
        error = std::move(failure);
        Q_EMIT completed();
    }
    bool finished = false;
    std::optional<QString> error;
Q_SIGNALS:
    void completed();
};

namespace {

// What the stop's work off the UI thread makes of the captured bytes.
struct FinishedTake
{
    Microseconds silence{0};
    // Zero means that finishTake() wrote nothing; stop() then removes the recorded copy and
    // reports an empty recording.
    qint64 keptBytes = 0;
    std::optional<WavMetadata> metadata;
    QList<double> waveform;
};

// Cuts the leading silence, encodes, summarises and writes the finished take over its file;
// nothing is written when nothing is left.
FinishedTake finishTake(const QByteArray &pcm, const QString &path)
{
    FinishedTake take;
    const qint64 silentSamples = leadingSilentSamples(pcm);
    take.silence = Microseconds(silentSamples * 1'000'000 / kTakeSampleRate);
    // For example, 22050 silent samples at 44.1 kHz give 500000 µs, which cuts 44100 bytes.
    const QByteArrayView kept = trimPcm16Bytes(pcm, take.silence);
    // A take of nothing but silence is empty, whatever the microsecond round trip left of it.
    take.keptBytes = silentSamples == pcm.size() / 2 ? 0 : kept.size();
    if (take.keptBytes == 0)
        return take;
    const QByteArray wav = WavEncoder::encodePcm16(kTakeChannels, kept, kTakeSampleRate);
    take.metadata = WavEncoder::readMetadata(wav);
    take.waveform = WaveformBuilder::fromPcm16Bytes(kept);
    // Written beside and renamed over the take's file, so the recorded copy stays until the
    // finished one is whole on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.commit())
        throw std::runtime_error("The take cannot be written: " + file.errorString().toStdString());
    return take;
}

// Takes the shared pointer by value, so the object outlives the wait even if the platform lets go
// of it meanwhile. The result is always true; it exists so that withTimeout() can answer with an
// empty optional when time runs out.
QCoro::Task<bool> untilDone(std::shared_ptr<StreamDone> done)
{
    // The stream may have ended before anyone waits. The signal is not repeated, so awaiting it
    // then would last until the timeout.
    if (!done->finished)
        co_await qCoro(done.get(), &StreamDone::completed);
    co_return true;
}

QString whatOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

RecordRecordingPlatform::RecordRecordingPlatform(std::unique_ptr<MicrophoneRecorder> recorder,
                                                 Clock &clock, QString folder,
                                                 bool dependenciesUnavailable)
    : m_recorder(std::move(recorder)), m_clock(clock), m_folder(std::move(folder)),
      m_dependenciesUnavailable(dependenciesUnavailable)
{
}

RecordRecordingPlatform::~RecordRecordingPlatform()
{
    *m_alive = false;
    if (m_recording) {
        m_recording = false;
        m_recorder->cancel();
    }
    unsubscribe();
    if (m_streamDone)
        m_streamDone->complete();
    // Deletes only a take that is still being recorded. Once stop() has closed the file, its name
    // is forgotten here and the finished take stays on disk.
    m_takeFile.discard();
}

QString RecordRecordingPlatform::takePath(qint64 startMicros) const
{
    // stop() builds the same name again for the draft, so the two patterns must stay alike.
    return QDir(m_folder).filePath(u"melodeck-recording-%1.wav"_s.arg(startMicros));
}

QCoro::Task<RecordingPlatformStatus> RecordRecordingPlatform::status()
{
    if (m_dependenciesUnavailable)
        co_return RecordingPlatformStatus{RecordingPermissionState::restricted, {}, true, true};
    bool granted = false;
    try {
        auto asked = m_recorder->hasPermission(false);
        granted = co_await asked;
    } catch (const std::exception &error) {
        throw RecordingException(RecordingErrorCode::unknown,
                                 u"Could not read recording permission status."_s, whatOf(error));
    }
    RecordingPlatformStatus status;
    // A plain "no" cannot tell a refusal from a question never put to the user, so it is reported
    // as notDetermined; only requestPermission() answers denied.
    status.permission =
        granted ? RecordingPermissionState::enabled : RecordingPermissionState::notDetermined;
    if (granted) {
        try {
            auto listed = listInputDevices();
            status.inputDevices = co_await listed;
        } catch (const std::exception &) {
            // A failed listing does not fail the status: permission is still reported as enabled,
            // with an empty device list and this flag.
            status.inputListingFailed = true;
        }
    }
    co_return status;
}

QCoro::Task<RecordingPermissionState> RecordRecordingPlatform::requestPermission()
{
    try {
        auto asked = m_recorder->hasPermission(true);
        const bool granted = co_await asked;
        co_return granted ? RecordingPermissionState::enabled : RecordingPermissionState::denied;
    } catch (const std::exception &error) {
        throw RecordingException(RecordingErrorCode::permissionDenied,
                                 u"Could not request microphone permission."_s, whatOf(error));
    }
}

QCoro::Task<QList<RecordingInputDevice>> RecordRecordingPlatform::listInputDevices()
{
    auto listed = m_recorder->listInputDevices();
    const QList<AudioInputInfo> inputs = co_await listed;
    QList<RecordingInputDevice> devices;
    for (const AudioInputInfo &input : inputs)
        devices.append({input.id, input.label, false});
    co_return devices;
}

QCoro::Task<> RecordRecordingPlatform::start(RecordingInputDevice input)
{
    if (m_recording) {
        throw RecordingException(RecordingErrorCode::recordingAlreadyActive,
                                 u"A recording is already active."_s);
    }
    // A copy of the pointer lives in the coroutine, so the flag can still be read after the
    // platform is destroyed.
    const std::shared_ptr<bool> alive = m_alive;
    auto asked = m_recorder->hasPermission(false);
    const bool granted = co_await asked;
    if (!*alive)
        co_return;
    if (!granted) {
        throw RecordingException(RecordingErrorCode::permissionDenied,
                                 u"Microphone permission is required."_s);
    }
    auto supportQuery = m_recorder->isPcm16StreamSupported();
    const bool supported = co_await supportQuery;
    if (!*alive)
        co_return;
    if (!supported) {
        throw RecordingException(RecordingErrorCode::unsupportedEncoder,
                                 u"PCM16 stream recording is not supported."_s);
    }
    // Checked again because another start() may have gone ahead during the two waits above.
    // Nothing suspends between this check and setting m_recording, so only one caller gets
    // through.
    if (m_recording) {
        throw RecordingException(RecordingErrorCode::recordingAlreadyActive,
                                 u"A recording is already active."_s);
    }

    m_buffer.clear();
    m_startMicros = m_clock.nowMicroseconds();
    m_diagnostics.reset();
    qCInfo(lcRecordingTiming).noquote()
        << u"start requested: input="_s + (input.hasSpecificDevice() ? *input.id : u"system"_s);
    // Set before the stream opens, since handlePcmChunk() ignores chunks while it is false.
    m_recording = true;
    // Remembers which take this call belongs to; cancel() and a later start() both raise the
    // counter.
    const quint64 generation = ++m_takeGeneration;
    m_streamDone = std::make_shared<StreamDone>();
    Q_EMIT waveformChanged({});
    // The result is not needed: if the file cannot be created, its appends do nothing and the take
    // goes on in memory.
    m_takeFile.open(takePath(*m_startMicros));
    // Opening the file has just written a header, so the interval counts from here.
    m_lastHeaderMs = m_clock.now().toMSecsSinceEpoch();

    PcmStreamSettings settings;
    if (input.hasSpecificDevice())
        settings.device = AudioInputInfo{*input.id, input.label};
    // Connected before the stream opens, so chunks emitted while it opens are not missed.
    subscribe();
    try {
        auto opened = m_recorder->startPcmStream(settings);
        co_await opened;
    } catch (...) {
        // Undo only this call's own take. After a cancel, or with a newer take running, the state
        // and the file belong to someone else.
        if (*alive && generation == m_takeGeneration) {
            m_recording = false;
            unsubscribe();
            clearTake();
            m_takeFile.discard();
        }
        throw;
    }
    if (!*alive || generation != m_takeGeneration)
        co_return; // cancelled while the stream opened
    m_diagnostics.logStreamReady(input.isSystemDefault);
}

void RecordRecordingPlatform::subscribe()
{
    // Drops connections left from an earlier take; otherwise each chunk would be handled twice.
    unsubscribe();
    // The handlers hold this take's object instead of reading the member, so a late signal can
    // never complete the next take's.
    const std::shared_ptr<StreamDone> done = m_streamDone;
    m_subscription << connect(m_recorder.get(), &MicrophoneRecorder::pcmChunk, this,
                              &RecordRecordingPlatform::handlePcmChunk);
    m_subscription << connect(m_recorder.get(), &MicrophoneRecorder::streamFailed, this,
                              [done](const QString &message) {
                                  if (done)
                                      done->complete(message);
                              });
    m_subscription << connect(m_recorder.get(), &MicrophoneRecorder::streamEnded, this, [done] {
        if (done)
            done->complete();
    });
}

void RecordRecordingPlatform::unsubscribe()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_subscription))
        disconnect(connection);
    m_subscription.clear();
}

void RecordRecordingPlatform::handlePcmChunk(const QByteArray &chunk)
{
    if (!m_recording || chunk.isEmpty())
        return;
    m_buffer.append(chunk);
    m_diagnostics.trackChunk(chunk);
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // Tested only when a chunk comes, there is no timer: with the last header at 10000 ms, a chunk
    // at 10499 ms leaves it alone and one at 10500 ms rewrites it.
    const bool headerDue = now - m_lastHeaderMs >= kHeaderInterval.count();
    if (headerDue)
        m_lastHeaderMs = now;
    m_takeFile.append(chunk, headerDue);
}

QCoro::Task<> RecordRecordingPlatform::waitForStreamToFinish()
{
    const std::shared_ptr<StreamDone> done = m_streamDone;
    if (done) {
        auto waited = withTimeout(m_clock, kStreamEndWait, untilDone(done));
        const std::optional<bool> ended = co_await waited;
        // An empty result means the timeout passed. Neither that nor a stream error fails the
        // stop; both are logged and the take is made from the bytes received so far.
        if (!ended || done->error) {
            qCWarning(lcRecording).noquote()
                << (ended ? u"The microphone stream failed at stop: "_s + *done->error
                          : u"The microphone stream did not end within 900 ms of the stop."_s);
        }
    }
    unsubscribe();
    m_streamDone.reset();
}

// Resets the take's data only. The recording flag, the connections and the file are left to the
// caller.
void RecordRecordingPlatform::clearTake()
{
    m_streamDone.reset();
    m_startMicros.reset();
    m_buffer = QByteArray();
    m_diagnostics.clear();
}

QCoro::Task<RecordingDraft> RecordRecordingPlatform::stop()
{
    if (!m_recording)
        throw RecordingException(RecordingErrorCode::noActiveRecording,
                                 u"No recording is active."_s);
    const std::shared_ptr<bool> alive = m_alive;
    // Cleared before the first wait, so a second stop() meanwhile fails with noActiveRecording
    // instead of finishing the take twice.
    m_recording = false;
    auto stopped = m_recorder->stop();
    co_await stopped;
    if (!*alive)
        throw RecordingException(RecordingErrorCode::noActiveRecording,
                                 u"No recording is active."_s);
    auto finished = waitForStreamToFinish();
    co_await finished;
    if (!*alive)
        throw RecordingException(RecordingErrorCode::noActiveRecording,
                                 u"No recording is active."_s);

    // From here the take moves into local variables, so the background work and the draft need
    // nothing from the platform.
    const qint64 startMicros = m_startMicros.value_or(m_clock.nowMicroseconds());
    const QString fileName = u"melodeck-recording-%1.wav"_s.arg(startMicros);
    const QString path = QDir(m_folder).filePath(fileName);
    QByteArray pcm = std::exchange(m_buffer, QByteArray());
    m_startMicros.reset();
    // The recorded copy is complete on disk before the finished take is made from it.
    m_takeFile.close();
    if (pcm.isEmpty()) {
        QFile::remove(path);
        throw RecordingException(RecordingErrorCode::emptyRecording, u"Recording is empty."_s);
    }

    // The work owns the bytes, so even freeing them happens off the UI thread.
    auto work = runInBackground([pcm = std::move(pcm), path] { return finishTake(pcm, path); });
    const FinishedTake take = co_await work;
    // The take held only silence. The recorded copy is still on disk at this point and has to be
    // removed here.
    if (take.keptBytes == 0) {
        QFile::remove(path);
        throw RecordingException(RecordingErrorCode::emptyRecording, u"Recording is empty."_s);
    }
    // If the WAV header could not be read back, the draft gets a zero duration and a default
    // format.
    const Microseconds duration = take.metadata ? take.metadata->duration : Microseconds(0);
    // A platform destroyed during the work only loses the summary; the draft is still returned.
    if (*alive) {
        m_diagnostics.logStopSummary(take.keptBytes, take.silence, duration);
        m_diagnostics.clear();
    }

    RecordingDraft draft;
    draft.source = RecordingDraftSource::recorded;
    draft.storage.path = path;
    draft.format = take.metadata ? take.metadata->format : RecordingFormat{};
    draft.fileName = fileName;
    draft.duration = duration;
    draft.waveform = take.waveform;
    co_return draft;
}

QCoro::Task<> RecordRecordingPlatform::cancel()
{
    // Raised even when nothing is recording, and before the wait below, so a start() whose stream
    // is still opening finds its take outdated and leaves the cleanup to this method.
    ++m_takeGeneration;
    if (m_recording) {
        m_recording = false;
        const std::shared_ptr<bool> alive = m_alive;
        auto cancelled = m_recorder->cancel();
        co_await cancelled;
        if (!*alive)
            co_return;
    }
    unsubscribe();
    clearTake();
    m_takeFile.discard();
    Q_EMIT waveformChanged({});
}

} // namespace melodeck

#include "record_recording_platform.moc"
