/*
 * Runs the review of a recorded take before it is saved. The trim is held as two fractions of the
 * duration, and playback, seeking and scrubbing convert them to player positions when needed.
 * Player signals come back through the position and completion handlers, which update the shown
 * position or return to the trim start. The player's calls are asynchronous, so methods that touch
 * members after a wait first check that the dialog still exists. Submitting only returns the label
 * and the fractions; it does not cut any audio.
 */
#include "features/song_recordings/presentation/compact_recording_save_dialog_state.h"

#include "audio/audio_player.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/domain/recording_time.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

CompactRecordingSaveDialogState::CompactRecordingSaveDialogState(QObject *parent)
    : ScreenState(parent)
{
}

CompactRecordingSaveDialogState::~CompactRecordingSaveDialogState()
{
    endOfLife();
    // The player member is destroyed after this body, and a signal it emitted then would reach
    // handlers of a partly destroyed object.
    if (m_player)
        m_player->disconnect(this);
}

// The dialog's own player on the take; a load that fails shows when review playback starts.
void CompactRecordingSaveDialogState::attached()
{
    m_player = registry()->read(audioPlayerFactoryProvider)();
    connect(m_player.get(), &AudioPlayer::positionChanged, this,
            &CompactRecordingSaveDialogState::handlePosition);
    connect(m_player.get(), &AudioPlayer::stateChanged, this, [this](AudioPlayerState state) {
        if (state.processingState == AudioProcessingState::completed)
            handleCompleted();
    });
    // Player and path are parameters, not captures: parameters are copied into the coroutine's
    // frame, while captures would vanish with the temporary lambda at the end of this statement.
    // The task is not awaited, so the dialog is usable while the file loads.
    [](AudioPlayer *player, QString path) -> QCoro::Task<> {
        try {
            auto loading = player->loadFile(path);
            co_await loading;
        } catch (...) {
        }
    }(m_player.get(), m_filePath);
}

void CompactRecordingSaveDialogState::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    // The error goes away only once the name is usable: typing spaces keeps it, the first visible
    // character clears it.
    if (canSubmit())
        m_nameError.clear();
    Q_EMIT changed();
}

Microseconds CompactRecordingSaveDialogState::duration() const
{
    // Microseconds keep the fraction of a millisecond: 1500.5 ms becomes 1500500.
    return Microseconds(qint64(m_durationMs * 1000));
}

Milliseconds CompactRecordingSaveDialogState::trimStart() const
{
    return trimPosition(duration(), m_start);
}

Milliseconds CompactRecordingSaveDialogState::trimEnd() const
{
    return trimPosition(duration(), m_end);
}

double CompactRecordingSaveDialogState::playbackFraction() const
{
    // The total is cut to whole milliseconds like the position, and a take shorter than 1 ms gives
    // 0 instead of a division by zero.
    const qint64 total = duration().count() / 1000;
    return total > 0 ? double(m_reviewPosition.count()) / double(total) : 0.0;
}

QString CompactRecordingSaveDialogState::durationText() const
{
    return formatRecordingDuration(Milliseconds(qint64(m_durationMs)));
}

void CompactRecordingSaveDialogState::handlePosition(Milliseconds position)
{
    // With the trim end at 8000 ms, 7999 only moves the shown position, while 8000 during playback
    // ends the review. When paused, or without a known duration, positions are just shown.
    if (!m_playing || m_durationMs <= 0 || position < trimEnd()) {
        m_reviewPosition = position;
        Q_EMIT changed();
        return;
    }
    // The review ends at the trim end and waits at its start.
    returnToTrimStart(true);
}

void CompactRecordingSaveDialogState::handleCompleted()
{
    // The player has run to its end by itself, so there is nothing to pause; it still has to go
    // back for the next start.
    returnToTrimStart(false);
}

QCoro::Task<> CompactRecordingSaveDialogState::returnToTrimStart(bool pause)
{
    // Taken before the first wait, because the dialog can be closed during any of them.
    auto alive = aliveGuard();
    if (pause) {
        auto pausing = m_player->pause();
        co_await pausing;
        if (!alive)
            co_return;
    }
    auto seeking = m_player->seek(trimStart());
    co_await seeking;
    if (!alive)
        co_return;
    m_playing = false;
    m_reviewPosition = trimStart();
    Q_EMIT changed();
}

void CompactRecordingSaveDialogState::updateTrim(double start, double end)
{
    const auto span = CompactTakeRules::updateTrim(start, end);
    m_start = span.start;
    m_end = span.end;
    // Both fractions are stored by now, so the trim positions are the new ones. If the start moves
    // to 2000 ms while the position is at 500, the position becomes 2000. A position exactly at
    // the trim end still counts as inside.
    if (m_reviewPosition < trimStart() || m_reviewPosition > trimEnd()) {
        m_reviewPosition = trimStart();
        if (m_player)
            m_player->seek(trimStart());
    }
    Q_EMIT changed();
}

void CompactRecordingSaveDialogState::togglePlayback()
{
    togglePlaybackAsync();
}

QCoro::Task<> CompactRecordingSaveDialogState::togglePlaybackAsync()
{
    if (!m_player)
        co_return;
    auto alive = aliveGuard();
    if (m_playing) {
        auto pausing = m_player->pause();
        co_await pausing;
        if (alive) {
            m_playing = false;
            Q_EMIT changed();
        }
        co_return;
    }
    std::exception_ptr failure;
    try {
        // An idle player gets its file loaded again. Unlike the load on attaching, a failure here
        // reaches the handler below and is shown to the user.
        if (m_player->state().processingState == AudioProcessingState::idle) {
            auto loading = m_player->loadFile(m_filePath);
            co_await loading;
            if (!alive)
                co_return;
        }
        // Unlike in updateTrim, a position at the trim end counts as outside, since there is
        // nothing left to play. With a trim of 2000 to 8000 ms, 8000 restarts at 2000 and 7999
        // plays on.
        if (m_reviewPosition < trimStart() || m_reviewPosition >= trimEnd() ||
            m_player->state().processingState == AudioProcessingState::completed) {
            auto seeking = m_player->seek(trimStart());
            co_await seeking;
            if (!alive)
                co_return;
            m_reviewPosition = trimStart();
        }
        // Set before the wait on play(), so that positions arriving during it are already checked
        // against the trim end.
        m_playing = true;
        Q_EMIT changed();
        auto playing = m_player->play();
        co_await playing;
    } catch (...) {
        failure = std::current_exception();
    }
    // A play() that finishes normally does not clear the playing flag; pausing, the trim end and
    // completion do that.
    if (!failure || !alive)
        co_return;
    m_playing = false;
    Q_EMIT changed();
    if (registry())
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(failure, Tr::t(u"song_recording.play_failed"_s),
                                                 appTextLookup()));
}

void CompactRecordingSaveDialogState::beginScrub(double fraction)
{
    beginScrubAsync(fraction);
}

QCoro::Task<> CompactRecordingSaveDialogState::beginScrubAsync(double fraction)
{
    if (!m_player)
        co_return;
    auto alive = aliveGuard();
    // Remembered before the pause clears the flag, so that endScrub knows whether to play on.
    m_resumeAfterScrub = m_playing;
    if (m_playing) {
        auto pausing = m_player->pause();
        co_await pausing;
        if (!alive)
            co_return;
        m_playing = false;
        Q_EMIT changed();
    }
    auto seeking = seekAsync(fraction);
    co_await seeking;
}

void CompactRecordingSaveDialogState::seek(double fraction)
{
    seekAsync(fraction);
}

QCoro::Task<> CompactRecordingSaveDialogState::seekAsync(double fraction)
{
    if (!m_player || m_durationMs <= 0)
        co_return;
    auto alive = aliveGuard();
    // A fraction outside the trim lands on the nearer handle: 0.95 with an end of 0.8 seeks to
    // 0.8. The clamp needs the start not to exceed the end.
    const Milliseconds position = trimPosition(duration(), std::clamp(fraction, m_start, m_end));
    auto seeking = m_player->seek(position);
    co_await seeking;
    if (!alive)
        co_return;
    m_reviewPosition = position;
    Q_EMIT changed();
}

void CompactRecordingSaveDialogState::endScrub()
{
    // The flag is cleared as it is read, so a second call without a new scrub starts nothing.
    if (!std::exchange(m_resumeAfterScrub, false) || !m_player)
        return;
    m_playing = true;
    Q_EMIT changed();
    m_player->play();
}

QVariantMap CompactRecordingSaveDialogState::submit()
{
    // The blank name is refused here as well as through canSubmit, and the empty map tells the
    // caller to stay open.
    if (!canSubmit()) {
        m_nameError = Tr::t(u"song_recording.name_required"_s);
        Q_EMIT changed();
        return {};
    }
    return {{u"label"_s, m_label.trimmed()},
            {u"trimStartFraction"_s, m_start},
            {u"trimEndFraction"_s, m_end}};
}

} // namespace melodeck
