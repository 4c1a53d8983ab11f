/*
 * Plays, seeks and scrubs the recorder's current take through one shared audio player, and draws
 * its waveform. A user action becomes a coroutine that makes sure the player holds the take
 * (priming), drives it and updates the state, while the player's own reports come back through the
 * handle methods. m_primedPath names the loaded file, m_priming the load under way, and
 * m_scrubPosition overrides the reported position during a drag. After a suspension the code looks
 * at its copy of m_alive first and then, where it matters, at the path and state, since the take
 * may have been replaced.
 */
#include "async/shared_run.h"
#include "audio/audio_player.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/song_recordings/audio_tools/audio_tools_channel.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/domain/recording_time.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/recording_log.h"
#include "localization/translator.h"

#include <QCoroSignal>
#include <QFile>

#include <algorithm>
#include <coroutine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Waits for a positive duration or the time limit, whichever comes first.
struct DurationWait
{
    // Set while a coroutine is suspended here; empty before that and after it has been resumed.
    std::coroutine_handle<> handle;
    bool done = false;
    std::optional<Milliseconds> value;

    void finish()
    {
        // The duration report and the time limit both end up here, and resuming a coroutine twice
        // is undefined. The first caller sets done and takes the handle out before resuming, so a
        // later call returns at once.
        if (done)
            return;
        done = true;
        if (auto waiting = std::exchange(handle, {}))
            waiting.resume();
    }

    struct Awaiter
    {
        std::shared_ptr<DurationWait> wait;
        // If finish() ran before the co_await, no handle was stored to resume; this check lets the
        // waiter go straight on instead of suspending for good.
        bool await_ready() const noexcept { return wait->done; }
        void await_suspend(std::coroutine_handle<> next) { wait->handle = next; }
        void await_resume() const noexcept {}
    };
};

} // namespace

// One load of the player, shared by the callers that ask for it while it runs. The result lives
// beside the run, because the run's task returns nothing.
struct ViewerRecordings::Priming
{
    std::shared_ptr<SharedRun> run = std::make_shared<SharedRun>();
    std::optional<Milliseconds> result;
};

bool ViewerRecordings::hasPlayableCompactTake() const
{
    return m_takePath &&
           (m_state == CompactRecordingState::preview || m_state == CompactRecordingState::playing);
}

double ViewerRecordings::compactPositionMs() const
{
    // While a drag is pending its target wins over the player's position. The division keeps
    // fractions: 1,250,500 microseconds give 1250.5.
    const Microseconds shown = m_scrubPosition.value_or(m_position);
    return double(shown.count()) / 1000.0;
}

QVariantList ViewerRecordings::compactWaveformValue() const
{
    QVariantList bars;
    bars.reserve(m_waveform.size());
    for (double bar : m_waveform)
        bars.append(bar);
    return bars;
}

bool ViewerRecordings::compactSeekEnabled() const
{
    return m_state != CompactRecordingState::saving && m_duration.count() > 0;
}

// The completion of a take: back to its start, ready to play again.
void ViewerRecordings::handleCompactPlayerState()
{
    if (!mounted() || m_compactPlayer->state().processingState != AudioProcessingState::completed)
        return;
    // The object and its alive flag are passed as parameters because those are copied into the
    // coroutine's frame. Captures would belong to the lambda object, which is gone after this
    // statement while the coroutine is still suspended.
    [](ViewerRecordings *self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        auto pausing = self->m_compactPlayer->pause();
        co_await pausing;
        if (!*alive)
            co_return;
        auto seeking = self->m_compactPlayer->seek(Milliseconds(0));
        co_await seeking;
        if (!*alive || !self->mounted())
            co_return;
        // The position, flag and state change after the rewind has finished, so the view does not
        // show the start while the player is still at the end. m_playbackCompleted then makes the
        // next play reload the take.
        self->m_position = Microseconds(0);
        self->m_playbackCompleted = true;
        self->m_state = CompactRecordingState::preview;
        self->rebuild();
        Q_EMIT self->positionChanged();
    }(this, m_alive);
}

void ViewerRecordings::handleCompactDuration(std::optional<Milliseconds> duration)
{
    if (duration == m_lastReportedDuration)
        return;
    // Remembered before the checks below, so a value they turn away is not looked at again when
    // the player repeats it.
    m_lastReportedDuration = duration;
    if (!mounted() || !duration || duration->count() <= 0 || m_takeIsImported ||
        !(m_state == CompactRecordingState::preview || m_state == CompactRecordingState::playing))
        return;
    // A known length with visible bars is kept; extraction is worth its cost when either is
    // missing.
    if (m_duration.count() > 0 && CompactTakeRules::hasVisibleWaveform(m_waveform))
        return;
    refreshCompactWaveformForDuration(*duration);
}

void ViewerRecordings::handleCompactPosition(Milliseconds position)
{
    if (!mounted())
        return;
    const Microseconds reported(position);
    if (!m_scrubPosition) {
        m_position = reported;
        Q_EMIT positionChanged();
        return;
    }
    // After a drag the player may still report places from before the seek. Those are dropped, so
    // the cursor does not jump back; the first report within the tolerance ends the override and
    // normal tracking resumes.
    if (std::chrono::abs(reported - *m_scrubPosition) <= Microseconds(kScrubTolerance)) {
        m_position = reported;
        m_scrubPosition.reset();
        rebuild();
        Q_EMIT positionChanged();
    }
}

QCoro::Task<std::optional<Milliseconds>> ViewerRecordings::setCompactPlayerSource(QString path)
{
    auto loading = m_compactPlayer->loadFile(path);
    co_return co_await loading;
}

QCoro::Task<std::optional<Milliseconds>> ViewerRecordings::runPriming(QString path)
{
    auto alive = m_alive;
    std::optional<Milliseconds> result;
    try {
        auto loading = setCompactPlayerSource(path);
        const std::optional<Milliseconds> duration = co_await loading;
        // The take may have changed during the load. A result for an old path is not recorded, and
        // the caller gets an empty duration.
        if (*alive && mounted() && m_takePath == path) {
            m_primedPath = path;
            // Not awaited: the bars arrive later and replace the placeholder, while priming
            // returns as soon as the file is loaded.
            if (duration && duration->count() > 0 && !m_takeIsImported)
                replaceCompactWaveformWithExtracted(path, *duration);
            result = duration;
        }
    } catch (const std::exception &error) {
        // A failed load is logged and becomes an empty result, so waiters on the shared run see no
        // length rather than an exception.
        if (*alive)
            qCWarning(lcRecording) << "Could not prime compact audio." << error.what();
    }
    if (*alive && m_takePath != path)
        m_primedPath.reset();
    co_return result;
}

QCoro::Task<std::optional<Milliseconds>> ViewerRecordings::primeCompactPlayer(QString path)
{
    // The file is already loaded, so the known length is returned without touching the player;
    // 12,345,678 microseconds become 12345 milliseconds. An idle player has nothing loaded, which
    // makes the remembered path worthless.
    if (m_primedPath == path &&
        m_compactPlayer->state().processingState != AudioProcessingState::idle)
        co_return Milliseconds(m_duration.count() / 1000);
    std::shared_ptr<Priming> priming = m_priming;
    // A caller that finds a load under way joins it instead of starting a second one on the same
    // player.
    if (!priming) {
        priming = std::make_shared<Priming>();
        m_priming = priming;
        QPointer<ViewerRecordings> self(this);
        // The closures refer to the Priming weakly, because it owns the run they are handed to and
        // a strong reference could form a cycle. The local shared pointer keeps it alive for this
        // caller until the result is read.
        std::weak_ptr<Priming> weak = priming;
        priming->run->start(
            [self, weak, path]() -> QCoro::Task<> {
                if (!self)
                    co_return;
                auto running = self->runPriming(path);
                const std::optional<Milliseconds> result = co_await running;
                if (auto held = weak.lock())
                    held->result = result;
            },
            [self, weak] {
                // The member is cleared only if it still refers to this run;
                // reloadCompactPlayerFromStart() may have dropped it and a newer run taken its
                // place.
                if (self && self->m_priming == weak.lock())
                    self->m_priming.reset();
            });
    }
    auto waiting = priming->run->wait();
    co_await waiting;
    co_return priming->result;
}

QCoro::Task<> ViewerRecordings::ensureCompactPlayerPrimed(QString path)
{
    if (m_primedPath == path &&
        m_compactPlayer->state().processingState != AudioProcessingState::idle)
        co_return;
    auto priming = primeCompactPlayer(path);
    co_await priming;
}

// Stops the player, loads the file again and seeks to zero, without going through the shared
// priming run. Load errors are not caught here; playCompactTake() turns them into a message.
QCoro::Task<> ViewerRecordings::reloadCompactPlayerFromStart(QString path)
{
    auto alive = m_alive;
    // Forgotten before the stop, so a failure on the way cannot leave a path marked as loaded. It
    // is set again once the load has succeeded.
    m_primedPath.reset();
    m_priming.reset();
    auto stopping = m_compactPlayer->stop();
    co_await stopping;
    if (!*alive)
        co_return;
    auto loading = setCompactPlayerSource(path);
    co_await loading;
    if (!*alive)
        co_return;
    m_primedPath = path;
    auto seeking = m_compactPlayer->seek(Milliseconds(0));
    co_await seeking;
    if (*alive && mounted() && m_takePath == path) {
        m_playbackCompleted = false;
        m_position = Microseconds(0);
        Q_EMIT positionChanged();
    }
}

// Settles a length in order of cost: the given value, then the one the player knows, then a wait
// for its next report. Zero means that none was found.
QCoro::Task<Milliseconds>
ViewerRecordings::resolveCompactPlayerDuration(std::optional<Milliseconds> given)
{
    if (given && given->count() > 0)
        co_return *given;
    const std::optional<Milliseconds> known = m_compactPlayer->duration();
    if (known && known->count() > 0)
        co_return *known;
    // The first positive duration the player reports, or the time limit.
    auto wait = std::make_shared<DurationWait>();
    const QMetaObject::Connection reports =
        connect(m_compactPlayer.get(), &AudioPlayer::durationChanged, this,
                [wait](std::optional<Milliseconds> duration) {
                    if (duration && duration->count() > 0) {
                        // The value is stored first, because finish() resumes the waiting
                        // coroutine at once, inside this call.
                        wait->value = duration;
                        wait->finish();
                    }
                });
    Clock &clock = m_container->clock();
    // The timer holds just the shared wait, not this object, so firing after the object's end
    // touches no member.
    const Clock::TimerId limit = clock.schedule(kDurationWait, [wait] { wait->finish(); });
    auto alive = m_alive;
    co_await DurationWait::Awaiter{wait};
    if (!*alive)
        co_return Milliseconds(0);
    disconnect(reports);
    clock.cancel(limit);
    if (wait->value)
        co_return *wait->value;
    co_return m_compactPlayer->duration().value_or(Milliseconds(0));
}

// Brings the player to a state it can play from and starts it. A completed take is reloaded from
// its start, an idle player is primed, and a loaded take that is not at its end goes on from its
// position.
QCoro::Task<> ViewerRecordings::playCompactTake()
{
    auto alive = m_alive;
    try {
        co_await m_container->clock().sleep(kPlayDelay);
        if (!*alive || !mounted() || !hasPlayableCompactTake())
            co_return;
        auto preparing = ensurePlaybackAudioSession();
        co_await preparing;
        if (!*alive || !m_takePath)
            co_return;
        // Copied, because m_takePath can change while the player is being prepared.
        const QString path = *m_takePath;
        const AudioProcessingState processing = m_compactPlayer->state().processingState;
        bool prepared = true;
        if (m_playbackCompleted) {
            auto reloading = reloadCompactPlayerFromStart(path);
            co_await reloading;
        } else if (processing == AudioProcessingState::idle) {
            auto priming = ensureCompactPlayerPrimed(path);
            co_await priming;
        } else if (processing == AudioProcessingState::completed ||
                   (m_duration.count() > 0 && m_position >= m_duration)) {
            auto reloading = reloadCompactPlayerFromStart(path);
            co_await reloading;
        } else {
            prepared = false;
        }
        // Preparing suspends, so the take may have been dropped or gone into saving. Without
        // preparation nothing has suspended since the processing state was read, and the check is
        // not needed.
        if (prepared && (!*alive || !mounted() || !hasPlayableCompactTake()))
            co_return;
        if (mounted()) {
            m_playbackCompleted = false;
            m_state = CompactRecordingState::playing;
            rebuild();
        }
        auto playing = m_compactPlayer->play();
        co_await playing;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive || !mounted())
            co_return;
        m_state = CompactRecordingState::preview;
        rebuild();
        showError(
            buildApiErrorMessage(failure, Tr::t(u"song_recording.play_failed"_s), appTextLookup()));
    }
}

void ViewerRecordings::toggleCompactPlayback()
{
    toggleCompactPlaybackAsync();
}

QCoro::Task<> ViewerRecordings::toggleCompactPlaybackAsync()
{
    if (!hasPlayableCompactTake())
        co_return;
    if (m_state == CompactRecordingState::playing) {
        auto alive = m_alive;
        auto pausing = m_compactPlayer->pause();
        co_await pausing;
        if (*alive && mounted()) {
            m_state = CompactRecordingState::preview;
            rebuild();
        }
        co_return;
    }
    auto playing = playCompactTake();
    co_await playing;
}

// Moves the shown position first and the player afterwards, so the view follows the finger without
// waiting for the seek. Fractions outside 0 to 1 are clamped: 1.2 counts as 1.0.
QCoro::Task<> ViewerRecordings::seekCompactPlaybackFraction(double fraction)
{
    if (!hasPlayableCompactTake() || m_duration.count() <= 0)
        co_return;
    const Milliseconds target = trimPosition(m_duration, std::clamp(fraction, 0.0, 1.0));
    if (mounted()) {
        m_playbackCompleted = false;
        m_position = Microseconds(target);
        Q_EMIT positionChanged();
    }
    auto seeking = seekCompactPlayerSafely(target);
    co_await seeking;
}

// Seeks after a short delay and primes the player first if it does not hold the take. Standard
// exceptions are logged and not shown, and the position set by the caller stays.
QCoro::Task<> ViewerRecordings::seekCompactPlayerSafely(Milliseconds position)
{
    auto alive = m_alive;
    try {
        co_await m_container->clock().sleep(kPlayDelay);
        if (!*alive || !mounted() || !hasPlayableCompactTake())
            co_return;
        if (m_takePath) {
            auto priming = ensureCompactPlayerPrimed(*m_takePath);
            co_await priming;
            if (!*alive)
                co_return;
        }
        auto seeking = m_compactPlayer->seek(position);
        co_await seeking;
    } catch (const std::exception &error) {
        if (*alive)
            qCWarning(lcRecording) << "Could not seek compact audio." << error.what();
    }
}

void ViewerRecordings::beginCompactWaveformScrub(double fraction)
{
    beginCompactWaveformScrubAsync(fraction);
}

QCoro::Task<> ViewerRecordings::beginCompactWaveformScrubAsync(double fraction)
{
    if (!hasPlayableCompactTake())
        co_return;
    // Recorded before the state turns to preview below, since that change erases the sign that the
    // take was playing.
    m_resumeAfterScrub = m_state == CompactRecordingState::playing;
    updateCompactPlaybackScrub(fraction);
    if (!m_resumeAfterScrub)
        co_return;
    if (mounted()) {
        m_state = CompactRecordingState::preview;
        rebuild();
    }
    auto pausing = m_compactPlayer->pause();
    co_await pausing;
}

void ViewerRecordings::updateCompactPlaybackScrub(double fraction)
{
    if (!hasPlayableCompactTake() || m_duration.count() <= 0 || !mounted())
        return;
    const Microseconds target(trimPosition(m_duration, std::clamp(fraction, 0.0, 1.0)));
    m_playbackCompleted = false;
    m_position = target;
    // From here on player reports outside the tolerance are ignored, until one near this target
    // clears the value in handleCompactPosition().
    m_scrubPosition = target;
    rebuild();
    Q_EMIT positionChanged();
}

void ViewerRecordings::endCompactWaveformScrub(double fraction)
{
    endCompactWaveformScrubAsync(fraction);
}

QCoro::Task<> ViewerRecordings::endCompactWaveformScrubAsync(double fraction)
{
    if (!hasPlayableCompactTake())
        co_return;
    auto alive = m_alive;
    auto seeking = seekCompactPlaybackFraction(fraction);
    co_await seeking;
    if (!*alive)
        co_return;
    // Taken and cleared in one step, so one drag resumes playback at most once.
    const bool resume = std::exchange(m_resumeAfterScrub, false);
    if (resume && hasPlayableCompactTake() && mounted()) {
        m_state = CompactRecordingState::playing;
        rebuild();
        playCompactTake();
    }
}

// Pauses, rewinds and stops, swallowing failures. The import starts it without awaiting it, so an
// exception would reach nobody there.
QCoro::Task<> ViewerRecordings::stopCompactPlaybackSilently()
{
    auto alive = m_alive;
    try {
        auto pausing = m_compactPlayer->pause();
        co_await pausing;
        if (!*alive)
            co_return;
        auto seeking = m_compactPlayer->seek(Milliseconds(0));
        co_await seeking;
        if (!*alive)
            co_return;
        auto stopping = m_compactPlayer->stop();
        co_await stopping;
        if (*alive)
            m_playbackCompleted = false;
    } catch (...) {
    }
}

// Without an argument the current take is meant. No path or a missing file is a quiet success; a
// file that exists but cannot be removed throws, so callers must be ready for that.
void ViewerRecordings::deleteCompactTakeFile(std::optional<QString> path)
{
    const std::optional<QString> target = path ? path : m_takePath;
    if (!target || !QFile::exists(*target))
        return;
    if (!QFile::remove(*target))
        throw std::runtime_error("The take's file could not be deleted.");
}

// Waits out what is left of the minimum, so a quick import does not make the preparing view flash.
// If 120 ms have passed, the wait is kMinimumPreparing less 120 ms; once the minimum is reached
// there is none.
QCoro::Task<> ViewerRecordings::waitForMinimumCompactPreparingDisplay(qint64 startMicros)
{
    const qint64 elapsedMs = (m_container->clock().nowMicroseconds() - startMicros) / 1000;
    const qint64 left = kMinimumPreparing.count() - elapsedMs;
    if (left > 0)
        co_await m_container->clock().sleep(Milliseconds(left));
}

// Asks the native channel for the bars and clamps each to 0 to 1. A failure gives an empty list
// instead of an exception, which the callers read as no waveform.
QCoro::Task<QList<double>> ViewerRecordings::extractCompactWaveformFromFile(QString path,
                                                                            Microseconds duration)
{
    QList<double> bars;
    try {
        auto channel = m_container->read(audioToolsChannelProvider);
        auto asking =
            channel->invoke(u"extractWaveform"_s,
                            {{u"inputPath"_s, path},
                             {u"sampleCount"_s, CompactTakeRules::waveformBarCount(duration)}});
        const QVariant reply = co_await asking;
        for (const QVariant &value : reply.toList())
            bars.append(std::clamp(value.toDouble(), 0.0, 1.0));
    } catch (...) {
        bars.clear();
    }
    co_return bars;
}

QCoro::Task<> ViewerRecordings::refreshCompactWaveformForDuration(Milliseconds duration)
{
    if (!m_takePath || duration.count() <= 0)
        co_return;
    auto alive = m_alive;
    const QString path = *m_takePath;
    auto extracting = extractCompactWaveformFromFile(path, Microseconds(duration));
    QList<double> bars = co_await extracting;
    if (!*alive)
        co_return;
    if (bars.isEmpty())
        bars = CompactTakeRules::placeholderWaveform(path, Microseconds(duration));
    if (!mounted() || m_takePath != path ||
        !(m_state == CompactRecordingState::preview || m_state == CompactRecordingState::playing))
        co_return;
    m_duration = Microseconds(duration);
    if (!bars.isEmpty())
        m_waveform = bars;
    rebuild();
}

QCoro::Task<> ViewerRecordings::replaceCompactWaveformWithExtracted(QString path,
                                                                    Milliseconds duration)
{
    auto alive = m_alive;
    auto extracting = extractCompactWaveformFromFile(path, Microseconds(duration));
    const QList<double> bars = co_await extracting;
    // Empty or invisible bars leave the present waveform as it is. Bars that arrive while the take
    // is neither in preview nor playing, or after it was replaced, are dropped.
    if (!*alive || !CompactTakeRules::hasVisibleWaveform(bars) || !mounted() ||
        m_takePath != path ||
        !(m_state == CompactRecordingState::preview || m_state == CompactRecordingState::playing))
        co_return;
    m_waveform = bars;
    rebuild();
}

} // namespace melodeck
