/*
 * Takes a recording from permission check to preview by replacing one state value phase by phase,
 * while the platform captures and the player holds the result. A start runs through checking to
 * recording, a stop through stopping to preview, a cancel through cancelling to idle. Because
 * these coroutines suspend, start and stop remember the cancel generation and hold an alive guard,
 * by which they can tell after an await that a cancel or the destructor came in between. Failures
 * are stored, shown as phase `error` where the state is still theirs to write, and rethrown to the
 * caller.
 */
#include "features/song_recordings/session/recording_session_controller.h"

#include "features/song_recordings/recording_log.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace melodeck {

RecordingSessionController::RecordingSessionController(
    Ref &ref, RecordingInputDevice input, std::unique_ptr<RecordingPlatform> platform,
    std::unique_ptr<RecordingPlayerController> player)
    : Notifier<RecordingSessionState>(ref,
                                      [&] {
                                          // Runs while the base class is being built, before any
                                          // member of this class exists, so it may use only the
                                          // constructor's parameters.
                                          RecordingSessionState initial;
                                          initial.selectedInput = std::move(input);
                                          return initial;
                                      }()),
      m_platform(std::move(platform)), m_player(std::move(player)), m_tick(ref.clock())
{
}

RecordingSessionController::~RecordingSessionController()
{
    // The timer and the waveform connection go first, so neither can call into a half-destroyed
    // session. The explicit reset is needed for the order: members die in reverse of their
    // declaration, which would destroy the player before the platform.
    m_tick.stop();
    unsubscribeWaveform();
    m_platform.reset();
    if (m_player)
        m_player->dispose();
}

// Rethrows the stored failure to get its type back; `failure` must therefore hold an exception.
// Handlers are tried in order, so a RecordingException keeps its own code, another std::exception
// is wrapped, and anything else falls through to `unknown`.
RecordingException RecordingSessionController::normalizeError(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RecordingException &error) {
        return error;
    } catch (const std::exception &error) {
        return RecordingException::failed(error);
    } catch (...) {
    }
    return {RecordingErrorCode::unknown, u"Recording failed."_s};
}

void RecordingSessionController::setError(RecordingException error)
{
    m_tick.stop();
    // Starts from the current state, so a draft survives the error: when cancelling a preview
    // fails, the draft is still there and isBusy() stays true.
    RecordingSessionState next = state();
    next.phase = RecordingSessionPhase::error;
    next.error = std::move(error);
    setState(std::move(next));
}

void RecordingSessionController::subscribeWaveform()
{
    // Dropping the old connection first keeps it to one; two would publish every set of bars
    // twice.
    unsubscribeWaveform();
    m_waveform = connect(m_platform.get(), &RecordingPlatform::waveformChanged, this,
                         [this](const QList<double> &bars) {
                             // The subscription is made before the platform starts, so bars may
                             // arrive while the phase is still `checking`; those are dropped.
                             if (state().phase != RecordingSessionPhase::recording)
                                 return;
                             RecordingSessionState next = state();
                             next.liveWaveform = bars;
                             setState(std::move(next));
                         });
}

void RecordingSessionController::unsubscribeWaveform()
{
    disconnect(m_waveform);
    // An empty connection can be disconnected again without effect, so the cleanup paths need not
    // know whether a subscription exists.
    m_waveform = {};
}

void RecordingSessionController::startRecordingTimer()
{
    m_tick.start(
        kTick,
        [this] {
            if (state().phase != RecordingSessionPhase::recording)
                return;
            RecordingSessionState next = state();
            // Counts ticks instead of measuring time: after 5 ticks of 200 ms the display shows 1
            // s. The figure is provisional, since stop() replaces it with the draft's own
            // duration.
            next.recordingDuration += kTick;
            setState(std::move(next));
        },
        true);
}

QCoro::Task<RecordingPlatformStatus> RecordingSessionController::ensurePermission()
{
    auto asked = m_platform->status();
    RecordingPlatformStatus status = co_await asked;
    if (status.dependenciesUnavailable) {
        throw RecordingException(RecordingErrorCode::dependenciesUnavailable,
                                 u"Recording dependencies are unavailable."_s);
    }
    // The user is asked only when no decision exists yet. The answer overwrites the status, so the
    // switch below judges the new permission, and a request that still ends in `notDetermined`
    // counts as denied.
    if (status.permission == RecordingPermissionState::notDetermined) {
        auto requested = m_platform->requestPermission();
        status.permission = co_await requested;
    }
    switch (status.permission) {
    case RecordingPermissionState::enabled:
        co_return status;
    case RecordingPermissionState::notDetermined:
    case RecordingPermissionState::denied:
        throw RecordingException(RecordingErrorCode::permissionDenied,
                                 u"Microphone permission is required."_s);
    case RecordingPermissionState::blocked:
        throw RecordingException(RecordingErrorCode::permissionBlocked,
                                 u"Microphone permission is blocked."_s);
    case RecordingPermissionState::restricted:
        break;
    }
    throw RecordingException(RecordingErrorCode::unsupportedEncoder,
                             u"Recording is not supported on this device."_s);
}

QCoro::Task<>
RecordingSessionController::ensureSelectedInputAvailable(RecordingPlatformStatus status)
{
    // A copy, because the check goes on after an await; from there on only locals are read.
    const RecordingInputDevice input = state().selectedInput;
    if (input.isSystemDefault)
        co_return;
    if (!input.hasSpecificDevice()) {
        throw RecordingException(RecordingErrorCode::inputSourceUnavailable,
                                 u"Select a microphone before recording."_s);
    }
    QList<RecordingInputDevice> inputs = status.inputDevices;
    // An empty list is asked for again only if listing did not fail before. After a failed listing
    // it stays empty, nothing matches, and the chosen microphone is reported as unavailable.
    if (inputs.isEmpty() && !status.inputListingFailed) {
        auto listed = m_platform->listInputDevices();
        inputs = co_await listed;
    }
    const bool listed =
        std::any_of(inputs.begin(), inputs.end(),
                    [&](const RecordingInputDevice &device) { return device.sameInputAs(input); });
    if (!listed) {
        throw RecordingException(RecordingErrorCode::inputSourceUnavailable,
                                 u"Selected microphone is not available."_s, *input.id);
    }
}

QCoro::Task<> RecordingSessionController::start()
{
    // There is no await between this test and the move to `checking`, so a second start finds the
    // phase busy and returns.
    if (isBusyRecordingPhase(state().phase))
        co_return;
    const auto alive = aliveGuard();
    const quint64 generation = m_cancelGeneration;
    RecordingSessionState checking = state();
    checking.phase = RecordingSessionPhase::checking;
    checking.draft.reset();
    checking.error.reset();
    checking.liveWaveform.clear();
    checking.recordingDuration = Microseconds(0);
    setState(std::move(checking));

    // C++ forbids co_await inside a catch handler, so the failure is kept here and the cleanup
    // that has to await runs after the try block.
    std::exception_ptr failure;
    try {
        auto permitted = ensurePermission();
        const RecordingPlatformStatus status = co_await permitted;
        // `alive` has to be tested first: once the controller is gone, reading m_cancelGeneration
        // would touch freed memory. A generation noted as 4 and now 5 means a cancel ran during
        // the await and owns the state.
        if (!alive || generation != m_cancelGeneration)
            co_return;
        auto available = ensureSelectedInputAvailable(status);
        co_await available;
        if (!alive || generation != m_cancelGeneration)
            co_return;
        // Closes the previous draft's player before the microphone starts.
        auto closed = m_player->close();
        co_await closed;
        if (!alive || generation != m_cancelGeneration)
            co_return;
        subscribeWaveform();
        // Still the input checked above, since selectInput() refuses changes while the phase is
        // busy.
        auto started = m_platform->start(state().selectedInput);
        co_await started;
        if (!alive || generation != m_cancelGeneration)
            co_return;
        startRecordingTimer();
        RecordingSessionState recording = state();
        recording.phase = RecordingSessionPhase::recording;
        recording.platformStatus = status;
        recording.liveWaveform.clear();
        recording.recordingDuration = Microseconds(0);
        recording.error.reset();
        setState(std::move(recording));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Nothing below may run without the controller, as it all uses members; the caller still gets
    // the failure.
    if (!alive)
        std::rethrow_exception(failure);
    m_tick.stop();
    unsubscribeWaveform();
    const RecordingSessionPhase phase = state().phase;
    if (phase == RecordingSessionPhase::preparing || phase == RecordingSessionPhase::recording) {
        try {
            auto cancelled = m_platform->cancel();
            co_await cancelled;
        } catch (const std::exception &error) {
            qCWarning(lcRecording) << "The failed start could not be cancelled:" << error.what();
        }
    }
    // After an overtaking cancel the error is not shown, because it would overwrite the cancel's
    // own phase.
    if (alive && generation == m_cancelGeneration)
        setError(normalizeError(failure));
    std::rethrow_exception(failure);
}

QCoro::Task<RecordingDraft> RecordingSessionController::stop()
{
    if (state().phase != RecordingSessionPhase::recording)
        throw RecordingException(RecordingErrorCode::noActiveRecording,
                                 u"No recording is active."_s);
    const auto alive = aliveGuard();
    const quint64 generation = m_cancelGeneration;
    m_tick.stop();
    unsubscribeWaveform();
    RecordingSessionState stopping = state();
    stopping.phase = RecordingSessionPhase::stopping;
    setState(std::move(stopping));

    std::exception_ptr failure;
    try {
        auto stopped = m_platform->stop();
        const RecordingDraft draft = co_await stopped;
        // The take exists even if the controller does not, so the caller still receives the draft.
        if (!alive)
            co_return draft;
        if (generation != m_cancelGeneration) {
            // Cancelled meanwhile: the take is dropped like any cancelled one.
            QFile::remove(draft.storage.path);
            // Lands in the catch below, where the changed generation keeps the state untouched;
            // only the caller learns of it.
            throw RecordingException(RecordingErrorCode::noActiveRecording,
                                     u"No recording is active."_s);
        }
        // Durations count in whole microseconds, so this rejects zero and anything negative.
        if (draft.duration < Microseconds(1))
            throw RecordingException(RecordingErrorCode::emptyRecording, u"Recording is empty."_s);
        // Playback is a convenience here: if the player cannot load the take, that is logged and
        // the preview still appears with the draft.
        try {
            auto loaded = m_player->setDraft(draft);
            co_await loaded;
        } catch (const std::exception &error) {
            qCWarning(lcRecording).noquote()
                << "Recorded draft could not be loaded into the session player." << error.what();
        }
        if (!alive)
            co_return draft;
        RecordingSessionState preview = state();
        preview.phase = RecordingSessionPhase::preview;
        preview.draft = draft;
        preview.liveWaveform = draft.waveform;
        preview.recordingDuration = draft.duration;
        preview.error.reset();
        setState(std::move(preview));
        co_return draft;
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive && generation == m_cancelGeneration)
        setError(normalizeError(failure));
    std::rethrow_exception(failure);
}

QCoro::Task<> RecordingSessionController::cancel()
{
    const auto alive = aliveGuard();
    // Moved on before the first await, so a start or stop that resumes while the platform is
    // cancelling already sees the new number.
    ++m_cancelGeneration;
    m_tick.stop();
    unsubscribeWaveform();
    RecordingSessionState cancelling = state();
    cancelling.phase = RecordingSessionPhase::cancelling;
    setState(std::move(cancelling));
    std::exception_ptr failure;
    try {
        auto cancelled = m_platform->cancel();
        co_await cancelled;
        if (!alive)
            co_return;
        auto closed = m_player->close();
        co_await closed;
        // Idle is published only after both the platform and the player have finished; the chosen
        // input and platform status are kept.
        if (alive)
            setState(state().initial());
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive)
        setError(normalizeError(failure));
    std::rethrow_exception(failure);
}

QCoro::Task<> RecordingSessionController::resetDraft()
{
    const RecordingSessionPhase phase = state().phase;
    if (phase == RecordingSessionPhase::preparing || phase == RecordingSessionPhase::recording)
        co_return;
    const auto alive = aliveGuard();
    // The player lets go of the draft before the state forgets it, so idle is not announced while
    // the recording is still loaded.
    auto closed = m_player->close();
    co_await closed;
    if (alive)
        setState(state().initial());
}

void RecordingSessionController::selectInput(RecordingInputDevice input)
{
    if (isBusyRecordingPhase(state().phase))
        return;
    RecordingSessionState next = state();
    next.selectedInput = std::move(input);
    next.error.reset();
    setState(std::move(next));
}

} // namespace melodeck
