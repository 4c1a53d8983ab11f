/*
 * Drives one audio player and mirrors it in a state object for drafts and saved recordings. Loads
 * run as coroutines: each takes a new generation number, prepares and stops the player, loads the
 * source and publishes the result only if no later load or close() has taken over. Player signals,
 * connected by initialize(), update position, duration and status in between. Since the controller
 * can be destroyed while a coroutine is suspended, each one that uses members afterwards holds a
 * copy of the shared m_alive flag and tests it first.
 */
#include "features/song_recordings/session/recording_player_controller.h"

#include <QCoroSignal>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace melodeck {

// The most recent seek, which a scrub's end waits for before playing on.
class PendingSeek : public QObject
{
    Q_OBJECT
public:
    // May be called repeatedly but signals once. The flag is set before the signal, so code
    // resumed by it already sees the seek as done.
    void finish()
    {
        if (done)
            return;
        done = true;
        Q_EMIT finished();
    }
    bool done = false;
Q_SIGNALS:
    void finished();
};

namespace {

Microseconds fromMilliseconds(Milliseconds ms)
{
    return std::chrono::duration_cast<Microseconds>(ms);
}

// Returns at once for a null or completed seek, whose signal would not come again. The shared
// pointer taken by value keeps the object alive during the wait.
QCoro::Task<> waitFor(std::shared_ptr<PendingSeek> seek)
{
    if (seek && !seek->done)
        co_await qCoro(seek.get(), &PendingSeek::finished);
}

// A seek whose failure is ignored.
QCoro::Task<> seekSafely(AudioPlayer *player, Milliseconds target,
                         std::shared_ptr<PendingSeek> pending, std::shared_ptr<bool> alive)
{
    try {
        // The raw player pointer is valid only while the flag is true, because dispose() clears
        // the flag before it destroys the player.
        if (*alive) {
            auto seek = player->seek(target);
            co_await seek;
        }
    } catch (const std::exception &) {
    }
    // Reached after success, failure and disposal alike; otherwise a coroutine in waitFor() would
    // stay suspended.
    pending->finish();
}

} // namespace

RecordingPlayerController::RecordingPlayerController(PreparePlayback preparePlayback,
                                                     std::unique_ptr<AudioPlayer> player,
                                                     QObject *parent)
    : QObject(parent), m_preparePlayback(std::move(preparePlayback)), m_player(std::move(player))
{
}

RecordingPlayerController::~RecordingPlayerController()
{
    dispose();
}

// Call this once: connecting the lambdas again would handle each report twice.
void RecordingPlayerController::initialize()
{
    connect(m_player.get(), &AudioPlayer::positionChanged, this, [this](Milliseconds position) {
        if (m_disposed)
            return;
        // During a scrub the dragged position stays in the state, while listeners of
        // positionChanged still get the player's own one.
        if (!m_scrubbing) {
            RecordingPlayerState next = m_state;
            next.position = fromMilliseconds(position);
            // Stored without stateChanged, so regular position reports do not trigger a full state
            // update; positionChanged carries them.
            setState(std::move(next), false);
        }
        Q_EMIT positionChanged(position);
    });
    connect(m_player.get(), &AudioPlayer::durationChanged, this,
            [this](std::optional<Milliseconds> duration) {
                // An unknown or zero duration must not overwrite the one taken from the draft or
                // the saved recording.
                if (m_disposed || !duration || duration->count() <= 0)
                    return;
                RecordingPlayerState next = m_state;
                next.duration = fromMilliseconds(*duration);
                setState(std::move(next), false);
            });
    connect(m_player.get(), &AudioPlayer::stateChanged, this,
            &RecordingPlayerController::handlePlayerState);
}

void RecordingPlayerController::setState(RecordingPlayerState next, bool notify)
{
    if (m_disposed)
        return;
    m_state = std::move(next);
    if (notify)
        Q_EMIT stateChanged();
}

// If one load holds generation 1 and another raises the counter to 2, the first finds itself
// superseded at its next check and gives up. This reads members, so callers test their alive flag
// first after a suspension.
bool RecordingPlayerController::superseded(quint64 generation) const
{
    return m_disposed || generation != m_loadGeneration;
}

// False tells the caller to leave quietly, because a newer load, close() or disposal has taken
// over. Exceptions pass through to the caller's handler.
QCoro::Task<bool> RecordingPlayerController::prepareLoad(quint64 generation)
{
    const std::shared_ptr<bool> alive = m_alive;
    if (m_preparePlayback) {
        auto prepared = m_preparePlayback();
        co_await prepared;
    }
    if (!*alive || superseded(generation))
        co_return false;
    auto stopped = m_player->stop();
    co_await stopped;
    co_return *alive && !superseded(generation);
}

// Starts from an empty state, so position and duration are reset, but keeps the source so the
// failed item can still be identified.
RecordingPlayerState RecordingPlayerController::failedLoad(const RecordingPlayerState &loading,
                                                           const std::exception &error)
{
    RecordingPlayerState failed;
    failed.status = RecordingPlayerStatus::error;
    failed.sourceType = loading.sourceType;
    failed.draft = loading.draft;
    failed.recording = loading.recording;
    failed.error = QString::fromUtf8(error.what());
    return failed;
}

void RecordingPlayerController::handlePlayerState(AudioPlayerState playerState)
{
    if (m_disposed)
        return;
    switch (playerState.processingState) {
    // Handled ahead of the playing flag, so a finished player that still reports playing is not
    // shown as playing.
    case AudioProcessingState::completed:
        // Not awaited, since a slot cannot wait; the coroutine therefore catches its own player
        // errors.
        handleCompleted();
        return;
    case AudioProcessingState::loading:
    case AudioProcessingState::buffering:
        setState(m_state.withStatus(RecordingPlayerStatus::loading));
        return;
    case AudioProcessingState::idle:
    case AudioProcessingState::ready:
        break;
    }
    if (playerState.playing) {
        // Otherwise the player is not playing: this becomes ready only with a source, and
        // completed or error are kept so that a late report does not erase them.
        setState(m_state.withStatus(RecordingPlayerStatus::playing));
    } else if (m_state.sourceType && m_state.status != RecordingPlayerStatus::completed &&
               m_state.status != RecordingPlayerStatus::error) {
        setState(m_state.withStatus(RecordingPlayerStatus::ready));
    }
}

QCoro::Task<> RecordingPlayerController::handleCompleted()
{
    const std::shared_ptr<bool> alive = m_alive;
    AudioPlayer *player = m_player.get();
    try {
        auto paused = player->pause();
        co_await paused;
        if (!*alive)
            co_return;
        auto rewound = player->seek(0ms);
        co_await rewound;
    } catch (const std::exception &) {
    }
    // A failed pause or rewind is ignored, and the recording is still shown as completed at
    // position 0.
    if (!*alive || m_disposed)
        co_return;
    RecordingPlayerState next = m_state.withStatus(RecordingPlayerStatus::completed);
    next.position = Microseconds(0);
    setState(std::move(next));
}

QCoro::Task<> RecordingPlayerController::setDraft(RecordingDraft draft)
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    // Raised before the first suspension, so a load already under way is outdated from here on.
    const quint64 generation = ++m_loadGeneration;
    RecordingPlayerState loading;
    loading.status = RecordingPlayerStatus::loading;
    loading.sourceType = RecordingPlayerSourceType::draft;
    loading.draft = draft;
    loading.duration = draft.duration;
    // Published before any waiting, with the draft's own duration standing in until the player
    // reports one.
    setState(loading);
    try {
        auto prepared = prepareLoad(generation);
        if (!co_await prepared)
            co_return;
        auto loaded = m_player->loadFile(draft.storage.path);
        const std::optional<Milliseconds> duration = co_await loaded;
        if (!*alive || superseded(generation))
            co_return;
        RecordingPlayerState ready = loading;
        ready.status = RecordingPlayerStatus::ready;
        ready.duration = duration ? fromMilliseconds(*duration) : draft.duration;
        setState(std::move(ready));
    } catch (const std::exception &error) {
        // The failure of an outdated load is dropped, so it cannot replace the newer load's state.
        // A current failure is both shown and rethrown to the awaiting caller.
        if (!*alive || superseded(generation))
            co_return;
        setState(failedLoad(loading, error));
        throw;
    }
}

QCoro::Task<>
RecordingPlayerController::playSavedRecording(RecordingResponse recording,
                                              QCoro::Task<std::optional<QString>> pendingLocalPath)
{
    if (m_disposed || recording.playbackUrl().isEmpty())
        co_return;
    // A repeated request for the recording that is already loading is ignored instead of
    // restarting it.
    if (m_state.status == RecordingPlayerStatus::loading && m_state.recording &&
        m_state.recording->id() == recording.id())
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    const quint64 generation = ++m_loadGeneration;
    // A missing duration becomes 0, which the rest of the class treats as unknown; 90 seconds
    // become 90,000,000 microseconds.
    const Microseconds known = Microseconds(recording.durationSeconds().value_or(0) * 1'000'000);
    RecordingPlayerState loading;
    loading.status = RecordingPlayerStatus::loading;
    loading.sourceType = RecordingPlayerSourceType::savedRecording;
    loading.recording = recording;
    loading.duration = known;
    setState(loading);
    try {
        auto prepared = prepareLoad(generation);
        if (!co_await prepared)
            co_return;
        // Awaited only after the old playback has stopped. A path means the local file is loaded,
        // no path means the playback URL, and an exception fails the load.
        const std::optional<QString> path = co_await std::move(pendingLocalPath);
        if (!*alive || superseded(generation))
            co_return;
        auto loaded =
            path ? m_player->loadFile(*path) : m_player->loadUrl(QUrl(recording.playbackUrl()));
        const std::optional<Milliseconds> duration = co_await loaded;
        if (!*alive || superseded(generation))
            co_return;
        RecordingPlayerState ready = loading;
        ready.status = RecordingPlayerStatus::ready;
        ready.duration = duration ? fromMilliseconds(*duration) : known;
        setState(std::move(ready));
        // Inside the try block on purpose: play() sets a bare error status and rethrows, and the
        // handler below then adds the message.
        auto played = play();
        co_await played;
    } catch (const std::exception &error) {
        if (!*alive || superseded(generation))
            co_return;
        setState(failedLoad(loading, error));
        throw;
    }
}

QCoro::Task<> RecordingPlayerController::play()
{
    if (m_disposed || !m_state.sourceType)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    try {
        if (m_preparePlayback) {
            auto prepared = m_preparePlayback();
            co_await prepared;
        }
        if (!*alive || m_disposed)
            co_return;
        const Microseconds position = fromMilliseconds(m_player->position());
        // Playing at the end starts over from 0. The position is compared only when the duration
        // is known, since with 0 each position would count as the end.
        if (m_player->state().processingState == AudioProcessingState::completed ||
            (m_state.duration.count() > 0 && position >= m_state.duration)) {
            auto rewound = m_player->seek(0ms);
            co_await rewound;
            if (!*alive || m_disposed)
                co_return;
        }
        // Stays on loading until the player reports that it plays, normally through
        // handlePlayerState().
        setState(m_state.withStatus(RecordingPlayerStatus::loading));
        auto started = m_player->play();
        co_await started;
        // A player that was already playing reports no change.
        if (*alive && m_player->state().playing && m_state.status == RecordingPlayerStatus::loading)
            setState(m_state.withStatus(RecordingPlayerStatus::playing));
    } catch (const std::exception &) {
        if (*alive)
            setState(m_state.withStatus(RecordingPlayerStatus::error));
        throw;
    }
}

QCoro::Task<> RecordingPlayerController::pause()
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    auto paused = m_player->pause();
    co_await paused;
    if (*alive)
        setState(m_state.withStatus(RecordingPlayerStatus::ready));
}

QCoro::Task<> RecordingPlayerController::togglePlayback()
{
    // Each status other than playing leads to play(), which does nothing without a source and
    // rewinds a finished recording.
    if (m_state.status == RecordingPlayerStatus::playing) {
        auto paused = pause();
        co_await paused;
    } else {
        auto played = play();
        co_await played;
    }
}

// Works in whole milliseconds, the player's seek unit, so the shown position equals the sought
// one. With 90,500,700 microseconds and 0.5: 90,500 ms, then 45,250 ms, then 45,250,000
// microseconds. NaN is replaced first, because clamp would pass it through.
Microseconds RecordingPlayerController::fractionPosition(double fraction) const
{
    const qint64 wholeMs = m_state.duration.count() / 1000;
    const double clamped = std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0);
    return Microseconds(std::llround(double(wholeMs) * clamped) * 1000);
}

QCoro::Task<> RecordingPlayerController::seekFraction(double fraction)
{
    if (m_disposed || m_state.duration.count() <= 0)
        co_return;
    const Microseconds target = fractionPosition(fraction);
    RecordingPlayerState next = m_state;
    next.position = target;
    // The target is shown before the player has moved, so the display follows the user at once.
    setState(std::move(next));
    auto pending = std::make_shared<PendingSeek>();
    m_pendingSeek = pending;
    // Starts running here without being awaited, and m_pendingSeek lets endScrub() wait for the
    // same seek. Its errors do not reach the caller.
    seekSafely(m_player.get(), std::chrono::duration_cast<Milliseconds>(target), pending, m_alive);
    co_await waitFor(pending);
}

QCoro::Task<> RecordingPlayerController::beginScrub(double fraction)
{
    if (m_disposed)
        co_return;
    if (!m_state.sourceType)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    // Must be read before the pause below, which changes the status. The scrubbing flag is set
    // next because updateScrubFraction() ignores calls without it.
    m_resumeAfterScrub = m_state.status == RecordingPlayerStatus::playing;
    m_scrubbing = true;
    updateScrubFraction(fraction);
    if (m_resumeAfterScrub) {
        auto paused = m_player->pause();
        co_await paused;
        if (*alive)
            setState(m_state.withStatus(RecordingPlayerStatus::ready));
    }
}

// Moves only the shown position; the player itself is sought once, in endScrub().
void RecordingPlayerController::updateScrubFraction(double fraction)
{
    if (!m_scrubbing || m_state.duration.count() <= 0)
        return;
    RecordingPlayerState next = m_state;
    next.position = fractionPosition(fraction);
    setState(std::move(next));
}

QCoro::Task<> RecordingPlayerController::endScrub(double fraction)
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    if (m_state.sourceType) {
        auto sought = seekFraction(fraction);
        co_await sought;
        if (!*alive)
            co_return;
    }
    // Read again after the seek, since close() may have cleared the flag in the meantime.
    if (m_resumeAfterScrub && m_state.sourceType) {
        m_resumeAfterScrub = false;
        // A further seekFraction() during the wait above may have put a newer seek here, and
        // playback must not resume before that one ends.
        co_await waitFor(m_pendingSeek);
        if (*alive && !m_disposed && m_state.sourceType) {
            // Cleared before play(), so position reports reach the state again as soon as playback
            // starts.
            m_scrubbing = false;
            auto played = play();
            co_await played;
        }
    } else {
        m_resumeAfterScrub = false;
    }
    if (*alive)
        m_scrubbing = false;
}

QCoro::Task<> RecordingPlayerController::close()
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    // Makes loads in progress stop at their next check, so none can publish a state after the
    // reset below.
    ++m_loadGeneration;
    m_scrubbing = false;
    m_resumeAfterScrub = false;
    AudioPlayer *player = m_player.get();
    auto paused = player->pause();
    co_await paused;
    if (!*alive)
        co_return;
    auto rewound = player->seek(0ms);
    co_await rewound;
    if (!*alive)
        co_return;
    auto stopped = player->stop();
    co_await stopped;
    if (*alive)
        setState(RecordingPlayerState{});
}

void RecordingPlayerController::dispose()
{
    if (m_disposed)
        return;
    // Both flags change before the player is destroyed, so suspended coroutines find them set when
    // they resume. Disconnecting first keeps signals sent during the player's destruction from
    // reaching this object. The early return makes a call before the destructor's own harmless.
    m_disposed = true;
    *m_alive = false;
    if (m_player)
        m_player->disconnect(this);
    m_player.reset();
}

} // namespace melodeck

#include "recording_player_controller.moc"
