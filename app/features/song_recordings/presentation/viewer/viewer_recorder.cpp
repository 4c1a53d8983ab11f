/*
 * Runs the compact recorder of a viewer, from the tap on the record button to a take that can be
 * previewed. toggleCompactRecording picks start or stop by m_state; the start readies the audio
 * session, clears the old take and starts the recording session, and the stop turns that session's
 * draft into the take and loads it into the compact player. Session updates come back through
 * handleRecordingSessionChanged, which ends a take at its length limit. A task that waits copies
 * m_alive first and tests the copy before it touches members again, because the viewer can close
 * while the task is suspended.
 */
#include "core/api_error_message.h"
#include "core/failure_summary.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "features/song_recordings/ports/microphone_choice_port.h"
#include "features/song_recordings/presentation/song_recordings_screens.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/recording_log.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/session/song_recording_session_provider.h"
#include "localization/translator.h"
#include "platform_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// An empty key means the code has no message of its own, and the caller then falls back to the
// general one.
QString recordingErrorKey(RecordingErrorCode code)
{
    switch (code) {
    case RecordingErrorCode::permissionDenied:
        return u"song_recording.permission_denied"_s;
    case RecordingErrorCode::permissionBlocked:
        return u"song_recording.permission_blocked"_s;
    case RecordingErrorCode::inputSourceUnavailable:
        return u"song_recording.microphone_source_missing"_s;
    case RecordingErrorCode::unsupportedEncoder:
        return u"song_recording.unsupported_encoder"_s;
    case RecordingErrorCode::dependenciesUnavailable:
        return u"song_recording.linux_dependencies_unavailable"_s;
    case RecordingErrorCode::emptyRecording:
        return u"api_errors.recording_empty"_s;
    case RecordingErrorCode::recordingAlreadyActive:
    case RecordingErrorCode::noActiveRecording:
    case RecordingErrorCode::unknown:
        break;
    }
    return {};
}

} // namespace

// `failure` must hold an exception, since rethrowing a null pointer is undefined; the callers here
// take it from std::current_exception inside a handler. Rethrowing gives the stored exception its
// type back, so a RecordingException can be told from the rest.
void ViewerRecordings::showRecordingErrorToast(std::exception_ptr failure,
                                               const QString &fallbackKey)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RecordingException &error) {
        const QString key = recordingErrorKey(error.code());
        if (!key.isEmpty()) {
            showError(Tr::t(key));
            return;
        }
    } catch (...) {
    }
    // Reached by other exception types and by a RecordingException whose key is empty, such as one
    // with the code unknown.
    showError(buildApiErrorMessage(failure, Tr::t(fallbackKey), appTextLookup()));
}

// Resets the fields only: the file is not deleted here, the player is not stopped and no signal is
// sent. A caller that still needs the path copies it first, and calls rebuild afterwards.
void ViewerRecordings::clearTake()
{
    m_state = CompactRecordingState::idle;
    m_duration = Microseconds(0);
    m_position = Microseconds(0);
    m_scrubPosition.reset();
    m_playbackCompleted = false;
    m_takePath.reset();
    m_takeIsImported = false;
    m_waveform.clear();
}

QCoro::Task<> ViewerRecordings::openCompactRecordingPanel()
{
    if (mounted())
        m_host->toggleBottomPanel();
    // No other coroutine keyword stands in this body, so this line is what makes it a coroutine.
    co_return;
}

QCoro::Task<> ViewerRecordings::openCompactRecordingFromWidePanel()
{
    if (!mounted())
        co_return;
    m_host->clearWideToolsPanel();
    m_host->toggleBottomPanel();
}

// Ends the session's work, clears the fields, stops the player and then deletes the file, in that
// order. A std::exception from the session is logged and does not hold up the rest.
QCoro::Task<> ViewerRecordings::resetCompactRecordingAsync()
{
    auto alive = m_alive;
    RecordingSessionController *session = m_session;
    const RecordingSessionPhase phase = session->state().phase;
    try {
        // A session still preparing or recording has to be cancelled; in another phase there is at
        // most a draft to drop.
        if (phase == RecordingSessionPhase::preparing ||
            phase == RecordingSessionPhase::recording) {
            auto cancelling = session->cancel();
            co_await cancelling;
        } else {
            auto resetting = session->resetDraft();
            co_await resetting;
        }
    } catch (const std::exception &error) {
        qCWarning(lcRecording) << "Could not reset the recording session:" << error.what();
    }
    if (!*alive)
        co_return;
    // Copied before clearTake empties m_takePath, or the file to delete would be unknown below.
    const std::optional<QString> take = m_takePath;
    // Whatever was loaded before no longer counts, so the next take has to be loaded afresh.
    m_primedPath.reset();
    m_priming.reset();
    if (mounted()) {
        clearTake();
        rebuild();
    }
    // Playback ends before the file it may be reading is removed.
    auto stopping = stopCompactPlaybackSilently();
    co_await stopping;
    if (!*alive)
        co_return;
    deleteCompactTakeFile(take);
}

void ViewerRecordings::confirmResetCompactRecording()
{
    confirmResetCompactRecordingAsync();
}

QCoro::Task<> ViewerRecordings::confirmResetCompactRecordingAsync()
{
    auto alive = m_alive;
    auto asking = m_dialogs->showDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                                        {{u"title"_s, Tr::t(u"song_recording.reset_title"_s)},
                                         {u"message"_s, Tr::t(u"song_recording.reset_desc"_s)},
                                         {u"confirmLabel"_s, Tr::t(u"common.reset"_s)},
                                         {u"destructive"_s, true}});
    const QVariant answer = co_await asking;
    // An invalid QVariant also reads as false, so only an explicit yes resets the take.
    if (!*alive || answer.toBool() != true)
        co_return;
    auto resetting = resetCompactRecordingAsync();
    co_await resetting;
}

void ViewerRecordings::toggleCompactRecording()
{
    switch (m_state) {
    case CompactRecordingState::saving:
    case CompactRecordingState::starting:
    case CompactRecordingState::stopping:
    case CompactRecordingState::preparing:
        // A tap while a change is under way is dropped, so a second start cannot overlap the
        // first.
        return;
    case CompactRecordingState::recording:
        stopCompactRecording();
        return;
    default:
        // Covers idle, preview and playing; from the last two, the new recording replaces the
        // take.
        startCompactRecording();
    }
}

// Maps the stored choice to an input. With no id, or one of spaces alone, the system default is
// used. An id "mic2" listed as "Desk mic" gets that label; if it is not listed, it is kept with
// its stored label, or with "mic2" as the label when none is stored.
RecordingInputDevice
ViewerRecordings::recordingInputDeviceFromStatus(const MicrophonePermissionStatus &status)
{
    const QString id = status.selectedDeviceId.value_or(QString()).trimmed();
    if (id.isEmpty())
        return RecordingInputDevice::systemDefault();
    for (const MicrophoneInputDevice &device : status.inputDevices)
        if (device.id == id)
            return {id, device.label, false};
    return {id, status.selectedDeviceLabel.value_or(id), false};
}

QCoro::Task<> ViewerRecordings::startCompactRecording()
{
    auto alive = m_alive;
    if (mounted()) {
        // Set before the first wait, so a second tap finds the state starting and is ignored.
        m_state = CompactRecordingState::starting;
        m_duration = Microseconds(0);
        m_position = Microseconds(0);
        m_playbackCompleted = false;
        m_waveform.clear();
        rebuild();
    }
    try {
        auto session = m_container->read(audioSessionProvider);
        auto configuring = session->configure(AudioSessionConfiguration::playAndRecord());
        co_await configuring;
        auto activating = session->activate();
        co_await activating;
        if (!*alive)
            co_return;
        auto stopping = stopCompactPlaybackSilently();
        co_await stopping;
        if (!*alive)
            co_return;
        // Comes after the stop, as this may be the file the player has open.
        deleteCompactTakeFile();
        // Refreshed rather than read from the provider, so the input is chosen from the current
        // status.
        auto refreshing = refreshMicrophonePermissionStatus(*m_container);
        const MicrophonePermissionStatus status = co_await refreshing;
        if (!*alive)
            co_return;
        m_session->selectInput(recordingInputDeviceFromStatus(status));
        // Counts from here, after the audio and microphone steps: a session start of 400 ms goes
        // straight to recording, one of 1500 ms shows preparing for its last 500 ms. The state
        // test keeps a late tick from overwriting a newer state.
        m_preparingTimer->start(kPreparingAfter, [this] {
            if (mounted() && m_state == CompactRecordingState::starting) {
                m_state = CompactRecordingState::preparing;
                rebuild();
            }
        });
        auto starting = m_session->start();
        co_await starting;
        if (!*alive)
            co_return;
        m_preparingTimer->stop();
        if (mounted()) {
            m_state = CompactRecordingState::recording;
            m_takePath.reset();
            m_takeIsImported = false;
            m_duration = Microseconds(0);
            m_position = Microseconds(0);
            m_playbackCompleted = false;
            m_waveform.clear();
            rebuild();
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The copy is tested before anything else because the timer belongs to the viewer.
        if (!*alive)
            co_return;
        m_preparingTimer->stop();
        qCWarning(lcRecording) << "Could not start compact recording." << failureSummary(failure);
        if (mounted()) {
            m_state = CompactRecordingState::idle;
            rebuild();
            showRecordingErrorToast(failure, u"song_recording.start_failed"_s);
        }
    }
}

// Leaves m_state alone: stopCompactRecording sets preview itself once it has tried to load the
// file.
void ViewerRecordings::applyRecordingDraftToCompactState(const RecordingDraft &draft)
{
    m_takePath = draft.storage.path;
    m_takeIsImported = false;
    m_duration = draft.duration;
    m_position = Microseconds(0);
    m_playbackCompleted = false;
    m_waveform = draft.waveform;
}

QCoro::Task<> ViewerRecordings::stopCompactRecording(bool reachedMaxLimit)
{
    // Only a running recording can be stopped, so a tap and the length limit arriving together
    // lead to one stop: the first moves the state to stopping.
    if (m_state != CompactRecordingState::recording)
        co_return;
    auto alive = m_alive;
    if (mounted()) {
        m_state = CompactRecordingState::stopping;
        rebuild();
    }
    std::optional<RecordingDraft> draft;
    // Kept for after the handler, since C++ does not allow co_await inside a catch block and the
    // cleanup has to wait for resetDraft.
    std::exception_ptr failure;
    try {
        auto stopping = m_session->stop();
        draft = co_await stopping;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (*alive) {
            qCWarning(lcRecording)
                << "Could not finish compact recording." << failureSummary(failure);
            // The failure already caught is the one to report, so an error from dropping the draft
            // is swallowed.
            try {
                auto dropping = m_session->resetDraft();
                co_await dropping;
            } catch (...) {
            }
        }
        // Cleared on the failing path too, or the next recording would not stop at its limit.
        if (*alive && reachedMaxLimit)
            m_autoStopPending = false;
        if (*alive && mounted()) {
            clearTake();
            rebuild();
            showRecordingErrorToast(failure, u"song_recording.stop_failed"_s);
        }
        co_return;
    }
    if (!*alive)
        co_return;
    // The take is written: a preview that cannot load it still keeps it, so it can be saved.
    try {
        auto preparing = ensurePlaybackAudioSession();
        co_await preparing;
        if (!*alive)
            co_return;
        auto stopping = m_compactPlayer->stop();
        co_await stopping;
    } catch (const std::exception &error) {
        qCWarning(lcRecording) << "Could not prepare the compact player:" << error.what();
    }
    if (!*alive)
        co_return;
    // Forgotten before the new path is set, so the earlier take's loading is not mistaken for this
    // one's.
    m_primedPath.reset();
    m_priming.reset();
    // Applied before the load, so the path is held even when the player cannot open the file.
    applyRecordingDraftToCompactState(*draft);
    std::optional<Milliseconds> reported;
    try {
        auto loading = setCompactPlayerSource(draft->storage.path);
        reported = co_await loading;
        // Marked as loaded only after the source call has returned without an error.
        if (*alive)
            m_primedPath = draft->storage.path;
    } catch (const std::exception &error) {
        if (*alive)
            qCWarning(lcRecording)
                << "Could not load the compact take for preview:" << error.what();
    }
    if (!*alive)
        co_return;
    // `reported` is still empty here when the load failed.
    auto resolving = resolveCompactPlayerDuration(reported);
    const Milliseconds resolved = co_await resolving;
    if (!*alive)
        co_return;
    if (reachedMaxLimit)
        m_autoStopPending = false;
    if (!mounted())
        co_return;
    // A resolved length of 12340 ms becomes 12340000 µs; a length of 0 falls back to the draft's
    // own duration.
    m_duration = resolved.count() > 0 ? Microseconds(resolved) : draft->duration;
    m_position = Microseconds(0);
    m_waveform = draft->waveform;
    m_state = CompactRecordingState::preview;
    rebuild();
    if (reachedMaxLimit)
        showSuccess(Tr::t(u"song_recording.max_duration_reached"_s));
}

void ViewerRecordings::handleRecordingSessionChanged()
{
    if (!mounted())
        return;
    const RecordingSessionState &session = m_session->state();
    if (session.phase == RecordingSessionPhase::recording) {
        // Updates can keep coming once the limit is reached, and the flag lets only the first of
        // them stop the recording. It is set before the call because the stop runs at once up to
        // its first wait and may change the session, which would lead back here.
        if (!m_autoStopPending && session.recordingDuration >= CompactTakeRules::kMaxTake) {
            m_autoStopPending = true;
            stopCompactRecording(true);
        }
    } else if (session.draft && m_state == CompactRecordingState::preview) {
        // Limited to preview: while the state is stopping, stopCompactRecording copies the draft
        // itself.
        m_duration = session.draft->duration;
        m_waveform = session.draft->waveform;
        rebuild();
    }
    // timeText reads the session's duration while recording, so its binding needs this signal even
    // when nothing else has changed.
    Q_EMIT positionChanged();
}

void ViewerRecordings::showCompactMicrophoneInputDialog()
{
    microphoneInputDialog();
}

QCoro::Task<> ViewerRecordings::microphoneInputDialog()
{
    auto alive = m_alive;
    auto refreshing = refreshMicrophonePermissionStatus(*m_container);
    const MicrophonePermissionStatus status = co_await refreshing;
    if (!*alive || !mounted())
        co_return;
    if (status.inputDevices.isEmpty()) {
        showError(Tr::t(u"song_recording.microphone_source_required"_s));
        co_return;
    }
    QVariantList options;
    // With no device chosen, selectedDeviceId is empty and no option is marked as selected.
    for (const MicrophoneInputDevice &device : status.inputDevices)
        options.append(QVariantMap{{u"value"_s, device.id},
                                   {u"title"_s, device.label},
                                   {u"selected"_s, device.id == status.selectedDeviceId}});
    auto choosing = m_dialogs->showDialog(
        songRecordingsScreenUrl(u"MicrophoneInputDialog"_s),
        {{u"title"_s, Tr::t(u"permission_preferences.microphone_source_title"_s)},
         {u"description"_s,
          Tr::t(status.inputDevicesFailed ? u"permission_preferences.microphone_source_failed"_s
                                          : u"permission_preferences.microphone_source_desc"_s)},
         {u"options"_s, options}});
    const QVariant chosen = co_await choosing;
    // An invalid or null answer leaves the stored choice as it was.
    if (!*alive || !chosen.isValid() || chosen.isNull())
        co_return;
    const QString id = chosen.toString();
    std::optional<QString> label;
    // Looked up in the same status the options came from, so the label matches what was shown; an
    // id not found there is stored without one.
    for (const MicrophoneInputDevice &device : status.inputDevices)
        if (device.id == id)
            label = device.label;
    auto storing =
        m_container->notifier(microphoneChoiceProvider).setMicrophoneInputDevice(id, label);
    co_await storing;
    // The status depends on the choice just stored, so the value read earlier is out of date.
    if (*alive && m_container)
        m_container->invalidate(microphonePermissionStatusProvider);
}

} // namespace melodeck
