/*
 * Imitates an audio player as a small state machine without sound. Both load calls go through the
 * private load(), which moves the state from loading to ready, or to idle on failure; the playback
 * calls log themselves and change state through setState(), which drops repeats. The test plays
 * the part of the device by reporting positions, durations, completion and errors. The factory
 * passes ownership of new players to its caller and keeps guarded pointers for the test.
 */
#pragma once

#include "audio/audio_player.h"

#include <QCoroSignal>
#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck::test {

// A player a test scripts: what a load answers (a duration, a failure, or no answer until
// `releaseLoads`), whether play fails; it records every call ("loadFile:<path>",
// "loadUrl:<url>", "play", "pause", "seek:<ms>", "stop") and the test moves it with
// `report` (a position), `complete` (the end of the source) and `fail`.
class FakeAudioPlayer final : public AudioPlayer
{
    Q_OBJECT
public:
    // Read when a load finishes, not when it starts, so a test can still change it while the load
    // is held. Empty means the load succeeds with an unknown duration.
    std::optional<Milliseconds> loadDuration = Milliseconds(1000);
    std::optional<QString> loadFailure;
    bool holdLoads = false;
    std::optional<QString> playFailure;
    QStringList calls;

    QCoro::Task<std::optional<Milliseconds>> loadFile(QString path) override
    {
        auto loaded = load(QStringLiteral("loadFile:") + path);
        co_return co_await loaded;
    }
    QCoro::Task<std::optional<Milliseconds>> loadUrl(QUrl url) override
    {
        auto loaded = load(QStringLiteral("loadUrl:") + url.toString());
        co_return co_await loaded;
    }
    QCoro::Task<> play() override
    {
        calls << QStringLiteral("play");
        // The call is already logged when this throws, and the state stays as it was.
        if (playFailure)
            throw AudioPlayerError(playFailure->toStdString());
        // Playing again after the end restarts from zero; positionChanged is not emitted for this
        // jump.
        if (m_state.processingState == AudioProcessingState::completed)
            m_position = Milliseconds(0);
        setState({AudioProcessingState::ready, true});
        co_return;
    }
    QCoro::Task<> pause() override
    {
        calls << QStringLiteral("pause");
        setState({m_state.processingState, false});
        co_return;
    }
    QCoro::Task<> seek(Milliseconds position) override
    {
        // A seek to 2500 ms is logged as "seek:2500". The position is taken as given, without a
        // limit at the duration.
        calls << QStringLiteral("seek:%1").arg(position.count());
        m_position = position;
        // Seeking away from the end makes the source ready again and keeps the playing flag, so a
        // player that completed while playing goes on playing.
        if (m_state.processingState == AudioProcessingState::completed)
            setState({AudioProcessingState::ready, m_state.playing});
        Q_EMIT positionChanged(position);
        co_return;
    }
    QCoro::Task<> stop() override
    {
        calls << QStringLiteral("stop");
        m_position = Milliseconds(0);
        // A completed source goes back to ready; any other processing state is kept, and just the
        // playing flag is cleared.
        setState({m_state.processingState == AudioProcessingState::completed
                      ? AudioProcessingState::ready
                      : m_state.processingState,
                  false});
        co_return;
    }

    AudioPlayerState state() const override { return m_state; }
    Milliseconds position() const override { return m_position; }
    std::optional<Milliseconds> duration() const override { return m_duration; }

    int loadCount() const
    {
        // Both kinds of load start with "load": for loadFile:a, play, loadUrl:b the count is 2.
        return int(calls.filter(QRegularExpression(QStringLiteral("^load"))).size());
    }
    // Lets go the loads waiting now. holdLoads stays set, so a later load waits for another
    // release.
    void releaseLoads() { Q_EMIT loadsReleased(); }
    void report(Milliseconds position)
    {
        m_position = position;
        Q_EMIT positionChanged(position);
    }
    void reportDuration(std::optional<Milliseconds> duration)
    {
        m_duration = duration;
        Q_EMIT durationChanged(duration);
    }
    // The playing flag and the position stay as they are; just the processing state changes.
    void complete() { setState({AudioProcessingState::completed, m_state.playing}); }
    void fail(const QString &message) { Q_EMIT failed(message); }

Q_SIGNALS:
    void loadsReleased();

private:
    QCoro::Task<std::optional<Milliseconds>> load(QString call)
    {
        calls << call;
        // The player may be destroyed while the load is held. The guarded pointer then reads null,
        // and it has to be checked before a member is touched again.
        QPointer<FakeAudioPlayer> self(this);
        m_position = Milliseconds(0);
        setState({AudioProcessingState::loading, false});
        if (holdLoads)
            co_await qCoro(this, &FakeAudioPlayer::loadsReleased);
        if (!self)
            throw AudioPlayerError("The player was closed while loading.");
        // A failed load ends in idle and leaves the duration of the earlier source in place.
        if (loadFailure) {
            setState({AudioProcessingState::idle, false});
            throw AudioPlayerError(loadFailure->toStdString());
        }
        m_duration = loadDuration;
        // The duration goes out before the ready state, so a listener that reacts to ready can
        // already read it.
        Q_EMIT durationChanged(m_duration);
        setState({AudioProcessingState::ready, false});
        co_return m_duration;
    }
    void setState(AudioPlayerState state)
    {
        // An equal state is not announced: pausing twice emits stateChanged at most once. A new
        // state is stored before the signal, so slots calling state() see it.
        if (state == m_state)
            return;
        m_state = state;
        Q_EMIT stateChanged(state);
    }

    AudioPlayerState m_state;
    Milliseconds m_position{0};
    std::optional<Milliseconds> m_duration;
};

// Makes fake players and keeps them for the test; `prepare` scripts each new one.
class FakeAudioPlayerFactory
{
public:
    std::function<void(FakeAudioPlayer &)> prepare;

    AudioPlayerFactory factory()
    {
        // The returned function refers to this object, which therefore has to outlive it.
        return [this] {
            auto player = std::make_unique<FakeAudioPlayer>();
            // Runs before the player is handed over, so its script is in place for the first call.
            if (prepare)
                prepare(*player);
            m_players.append(player.get());
            return std::unique_ptr<AudioPlayer>(std::move(player));
        };
    }
    // The players made so far, in order; a destroyed one reads as null.
    const QList<QPointer<FakeAudioPlayer>> &players() const { return m_players; }
    // Null when no player was made yet, and also when the latest one has been destroyed.
    FakeAudioPlayer *last() const
    {
        return m_players.isEmpty() ? nullptr : m_players.last().data();
    }

private:
    QList<QPointer<FakeAudioPlayer>> m_players;
};

} // namespace melodeck::test
