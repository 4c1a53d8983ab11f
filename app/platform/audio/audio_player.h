#pragma once

#include "async/clock.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QAudioOutput;
class QMediaPlayer;

namespace melodeck {

// What a player is doing with its source.
enum class AudioProcessingState { idle, loading, buffering, ready, completed };

struct AudioPlayerState
{
    AudioProcessingState processingState = AudioProcessingState::idle;
    bool playing = false;

    bool operator==(const AudioPlayerState &) const = default;
};

// A source that cannot be loaded or played, or a load that a newer load or the player's end
// interrupted.
class AudioPlayerError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Plays one audio source at a time, a file or an address. Each owner (a recording player, an
// interface sound) has a player of its own. Changes come as signals: the position while
// playing, the duration once the source tells it, and the state whenever it changes.
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Stop what plays and load the source; answer its duration when it tells one. A source
    // that cannot be read throws AudioPlayerError.
    virtual QCoro::Task<std::optional<Milliseconds>> loadFile(QString path) = 0;
    virtual QCoro::Task<std::optional<Milliseconds>> loadUrl(QUrl url) = 0;
    // Starts playback of the loaded source (from the start again once it completed);
    // throws AudioPlayerError when nothing playable is loaded.
    virtual QCoro::Task<> play() = 0;
    virtual QCoro::Task<> pause() = 0;
    virtual QCoro::Task<> seek(Milliseconds position) = 0;
    // Stops playback and goes back to the start; the source stays loaded.
    virtual QCoro::Task<> stop() = 0;

    virtual AudioPlayerState state() const = 0;
    virtual Milliseconds position() const = 0;
    virtual std::optional<Milliseconds> duration() const = 0;

Q_SIGNALS:
    void positionChanged(melodeck::Milliseconds position);
    void durationChanged(std::optional<melodeck::Milliseconds> duration);
    void stateChanged(melodeck::AudioPlayerState state);
    // Playback broke off after it had started (the source or the output failed).
    void failed(const QString &message);
};

// Makes a new player for each owner.
using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

// QMediaPlayer with an audio output on the system's default device.
class QtAudioPlayer final : public AudioPlayer
{
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    QCoro::Task<std::optional<Milliseconds>> loadFile(QString path) override;
    QCoro::Task<std::optional<Milliseconds>> loadUrl(QUrl url) override;
    QCoro::Task<> play() override;
    QCoro::Task<> pause() override;
    QCoro::Task<> seek(Milliseconds position) override;
    QCoro::Task<> stop() override;

    AudioPlayerState state() const override { return m_state; }
    Milliseconds position() const override;
    std::optional<Milliseconds> duration() const override;

Q_SIGNALS:
    // The media status or the error changed: a load in progress looks again.
    void loadProgressed();

private:
    QCoro::Task<std::optional<Milliseconds>> load(QUrl source);
    void updateState();
    void checkStarted();

    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    // Looks, in real time as the back end plays, whether a local source that was asked to
    // play is moving; one that is not gets its reading thread woken again.
    QTimer m_startCheck;
    qint64 m_startCheckFrom = 0;
    bool m_restarting = false;
    AudioPlayerState m_state;
    quint64 m_loadGeneration = 0;
    // The last load succeeded (a failed load can leave the media status looking loaded).
    bool m_loaded = false;
    bool m_reachedEnd = false;
    // Cleared when the player goes, so a load still waiting ends instead of reading it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
