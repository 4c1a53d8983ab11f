#pragma once

#include "async/clock_timer.h"
#include "features/song_recordings/capture/recording_platform.h"
#include "features/song_recordings/session/recording_player_controller.h"
#include "features/song_recordings/session/recording_session_state.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QMetaObject>

#include <exception>
#include <memory>

namespace melodeck {

// One recording session for the whole program: checks permission and the chosen input, starts
// and stops the platform, counts the time recorded, turns a stopped take into a draft loaded in
// its own player, and reports every failure as a RecordingException in phase `error` (the
// caller receives the failure itself).
class RecordingSessionController : public Notifier<RecordingSessionState>
{
    Q_OBJECT
public:
    static constexpr Milliseconds kTick{200};

    RecordingSessionController(Ref &ref, RecordingInputDevice input,
                               std::unique_ptr<RecordingPlatform> platform,
                               std::unique_ptr<RecordingPlayerController> player);
    // Disposes the platform, then the player.
    ~RecordingSessionController() override;

    // From idle, preview or error; does nothing while a take is being made or ended.
    QCoro::Task<> start();
    // Only while recording; otherwise noActiveRecording.
    QCoro::Task<RecordingDraft> stop();
    // In any phase.
    QCoro::Task<> cancel();
    // Back to idle unless preparing or recording; the draft's file is left to its owner.
    QCoro::Task<> resetDraft();
    // From idle, preview or error; clears the error.
    void selectInput(RecordingInputDevice input);

    RecordingPlayerController &player() { return *m_player; }
    RecordingPlatform &platform() { return *m_platform; }

private:
    QCoro::Task<RecordingPlatformStatus> ensurePermission();
    QCoro::Task<> ensureSelectedInputAvailable(RecordingPlatformStatus status);
    void startRecordingTimer();
    void subscribeWaveform();
    void unsubscribeWaveform();
    void setError(RecordingException error);
    static RecordingException normalizeError(std::exception_ptr failure);

    std::unique_ptr<RecordingPlatform> m_platform;
    std::unique_ptr<RecordingPlayerController> m_player;
    ClockTimer m_tick;
    QMetaObject::Connection m_waveform;
    // Moves on with every cancel, so a start or stop that a cancel overtook changes nothing.
    quint64 m_cancelGeneration = 0;
};

// The program's one recording session, made on first use and kept while the registry lives.
// The update check asks the container whether it exists before reading it.
extern const NotifierProvider<RecordingSessionController> songRecordingSessionProvider;

} // namespace melodeck
