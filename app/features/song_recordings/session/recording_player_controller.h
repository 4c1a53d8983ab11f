#pragma once

#include "audio/audio_player.h"
#include "features/song_recordings/session/recording_player_state.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>

namespace melodeck {

class PendingSeek;

// Plays a draft or a saved recording with a status, a position, a duration, seeking and
// scrubbing. The latest load wins: a load that a newer one or a close overtook changes
// nothing. Position changes update the state without a notice; a running display follows
// `positionChanged`. After dispose nothing changes and nobody is told.
class RecordingPlayerController : public QObject
{
    Q_OBJECT
public:
    // Run before every load and every play (the audio session).
    using PreparePlayback = std::function<QCoro::Task<>()>;

    RecordingPlayerController(PreparePlayback preparePlayback, std::unique_ptr<AudioPlayer> player,
                              QObject *parent = nullptr);
    ~RecordingPlayerController() override;

    // Subscribes to the audio player; once, after construction.
    void initialize();
    const RecordingPlayerState &state() const { return m_state; }

    QCoro::Task<> setDraft(RecordingDraft draft);
    // Loads and plays; the pending path, when it brings one, is played instead of the address.
    QCoro::Task<> playSavedRecording(RecordingResponse recording,
                                     QCoro::Task<std::optional<QString>> pendingLocalPath);
    QCoro::Task<> play();
    QCoro::Task<> pause();
    QCoro::Task<> togglePlayback();
    QCoro::Task<> seekFraction(double fraction);
    QCoro::Task<> beginScrub(double fraction);
    void updateScrubFraction(double fraction);
    QCoro::Task<> endScrub(double fraction);
    QCoro::Task<> close();
    void dispose();
    bool isDisposed() const { return m_disposed; }

Q_SIGNALS:
    void stateChanged();
    // The audio player's position as it plays.
    void positionChanged(melodeck::Milliseconds position);

private:
    void setState(RecordingPlayerState next, bool notify = true);
    void handlePlayerState(AudioPlayerState playerState);
    QCoro::Task<> handleCompleted();
    Microseconds fractionPosition(double fraction) const;
    bool superseded(quint64 generation) const;
    // Sets the audio session up and stops what plays; answers whether the load still stands
    // (not overtaken, the controller not gone).
    QCoro::Task<bool> prepareLoad(quint64 generation);
    // The state of a load that failed: its source kept, nothing playable.
    static RecordingPlayerState failedLoad(const RecordingPlayerState &loading,
                                           const std::exception &error);

    PreparePlayback m_preparePlayback;
    std::unique_ptr<AudioPlayer> m_player;
    RecordingPlayerState m_state;
    bool m_disposed = false;
    bool m_scrubbing = false;
    bool m_resumeAfterScrub = false;
    quint64 m_loadGeneration = 0;
    std::shared_ptr<PendingSeek> m_pendingSeek;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
