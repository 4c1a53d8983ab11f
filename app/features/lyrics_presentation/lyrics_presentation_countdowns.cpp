// Countdown ticking and the playback commands of video slides.
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "features/lyrics_presentation/presentation_time_formats.h"
#include "preferences/preferences_store.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// tickCountdownTimers takes one second off per tick, so this period and that step must change
// together.
constexpr auto kCountdownTick = 1s;

Milliseconds wholeSeconds(qint64 seconds)
{
    return std::chrono::seconds(seconds);
}

} // namespace

// Checks the index and the type for the commands below, which do nothing when it returns none. The
// slide comes back as a copy, so it stays valid while the state is replaced.
std::optional<LyricsPresentationCustomSlide>
LyricsPresentationNotifier::customSlideOfType(int index,
                                              LyricsPresentationCustomSlideType type) const
{
    const CustomSlides &slides = state().draftCustomSlides();
    if (index < 0 || index >= slides.size() || slides.at(index).type() != type)
        return std::nullopt;
    return slides.at(index);
}

void LyricsPresentationNotifier::startCountdownCustomSlide(int index)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    if (!slide)
        return;
    Milliseconds remaining = slide->countdownRemainingDuration();
    // A countdown with less than a second left starts again from its full duration; otherwise it
    // resumes where it stopped.
    if (clampedCountdownSeconds(remaining) < 1)
        remaining = slide->countdownDuration();
    // Still false when the full duration is itself under a second, so such a slide is not marked
    // as running.
    const bool runs = std::chrono::duration_cast<std::chrono::seconds>(remaining).count() >= 1;
    updateActiveCustomSlide(index, slide->copyWith({.countdownRemainingDuration = remaining,
                                                    .isCountdownRunning = runs}));
    // Called even when this slide does not run; the first tick then stops the timer if no other
    // countdown is running.
    startCountdownTimerIfNeeded();
}

void LyricsPresentationNotifier::stopCountdownCustomSlide(int index)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    if (!slide)
        return;
    updateActiveCustomSlide(index, slide->copyWith({.isCountdownRunning = false}));
    // Has to follow the update, since it reads the running flags from the state and would
    // otherwise still find this slide running.
    stopCountdownTimerIfIdle();
}

void LyricsPresentationNotifier::resetCountdownCustomSlide(int index)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    if (!slide)
        return;
    updateActiveCustomSlide(
        index, slide->copyWith({.countdownRemainingDuration = slide->countdownDuration(),
                                .isCountdownRunning = false}));
    stopCountdownTimerIfIdle();
}

// The position is the time left, not the time elapsed.
void LyricsPresentationNotifier::seekCountdownCustomSlide(int index, Milliseconds position)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    if (!slide)
        return;
    // Keeps the upper bound of the clamp from falling below 0, which std::clamp does not allow.
    // For a duration of 90 seconds, a position of 95 gives 90 and -5 gives 0.
    const qint64 full = std::max<qint64>(
        0, std::chrono::duration_cast<std::chrono::seconds>(slide->countdownDuration()).count());
    const qint64 seconds = std::clamp<qint64>(
        std::chrono::duration_cast<std::chrono::seconds>(position).count(), 0, full);
    // Seeking never starts a paused countdown, and seeking to 0 stops a running one.
    updateActiveCustomSlide(
        index, slide->copyWith({.countdownRemainingDuration = wholeSeconds(seconds),
                                .isCountdownRunning = slide->isCountdownRunning() && seconds > 0}));
    stopCountdownTimerIfIdle();
}

void LyricsPresentationNotifier::setCountdownLastSecondsThreshold(int index, int seconds)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    // A value outside the four choices becomes 10, not the nearest choice: 45 gives 10.
    const int threshold =
        (seconds == 10 || seconds == 15 || seconds == 30 || seconds == 60) ? seconds : 10;
    // An unchanged value causes no state update; the two setters below do the same.
    if (slide && threshold != slide->countdownLastSecondsThreshold())
        updateActiveCustomSlide(index,
                                slide->copyWith({.countdownLastSecondsThreshold = threshold}));
}

void LyricsPresentationNotifier::setCountdownLastSecondsHighlightEnabled(int index, bool on)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    if (slide && on != slide->countdownLastSecondsHighlightEnabled())
        updateActiveCustomSlide(index,
                                slide->copyWith({.countdownLastSecondsHighlightEnabled = on}));
}

void LyricsPresentationNotifier::setCountdownHideHoursWhenZero(int index, bool on)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    if (slide && on != slide->hideCountdownHoursWhenZero())
        updateActiveCustomSlide(index, slide->copyWith({.hideCountdownHoursWhenZero = on}));
}

void LyricsPresentationNotifier::setCountdownCustomSlideDuration(int index, Milliseconds duration)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::countdown);
    if (!slide)
        return;
    const qint64 seconds = clampedCountdownSeconds(duration);
    // Stores the clamped seconds under the key readLastCountdownDuration reads. The new duration
    // also replaces the time left and stops the countdown, so earlier progress is lost.
    storeInt(kLastCountdownDurationPreference, seconds);
    updateActiveCustomSlide(index,
                            slide->copyWith({.countdownDuration = wholeSeconds(seconds),
                                             .countdownRemainingDuration = wholeSeconds(seconds),
                                             .isCountdownRunning = false}));
    stopCountdownTimerIfIdle();
}

void LyricsPresentationNotifier::sendVideoCustomSlideCommand(int index, const QString &command)
{
    const auto slide = customSlideOfType(index, LyricsPresentationCustomSlideType::video);
    if (!slide)
        return;
    // A command other than these three is still passed on but leaves the playing flag as it was.
    bool playing = slide->isVideoPlaying();
    if (command == u"play"_s)
        playing = true;
    else if (command == u"pause"_s || command == u"stop"_s)
        playing = false;
    // The nonce grows with each command, so the same one sent twice can be told apart: after nonce
    // 4, two plays carry 5 and 6.
    updateActiveCustomSlide(index,
                            slide->copyWith({.videoCommand = command,
                                             .videoCommandNonce = slide->videoCommandNonce() + 1,
                                             .isVideoPlaying = playing}));
}

void LyricsPresentationNotifier::startCountdownTimerIfNeeded()
{
    // One timer serves all countdowns. Restarting it for a second one would put off the next tick
    // of those already running.
    if (!m_countdownTimer.isActive())
        m_countdownTimer.start(
            kCountdownTick, [this] { tickCountdownTimers(); }, /*periodic=*/true);
}

void LyricsPresentationNotifier::stopCountdownTimerIfIdle()
{
    const CustomSlides &slides = state().draftCustomSlides();
    const bool running = std::any_of(slides.cbegin(), slides.cend(),
                                     [](const auto &slide) { return slide.isCountdownRunning(); });
    if (!running)
        m_countdownTimer.stop();
}

void LyricsPresentationNotifier::tickCountdownTimers()
{
    // The loop changes a copy, and the state is replaced once at the end, so countdowns that run
    // together move in one update.
    CustomSlides slides = state().draftCustomSlides();
    bool ticked = false;
    for (LyricsPresentationCustomSlide &slide : slides) {
        if (!slide.isCountdown() || !slide.isCountdownRunning())
            continue;
        ticked = true;
        // Whole seconds, at most a day (86400). From 2 the slide goes to 1 and keeps running; from
        // 1 it goes to 0 and its running flag drops in the same tick.
        const qint64 remaining = std::clamp<qint64>(
            std::chrono::duration_cast<std::chrono::seconds>(slide.countdownRemainingDuration())
                    .count() -
                1,
            0, 86400);
        slide = slide.copyWith({.countdownRemainingDuration = wholeSeconds(remaining),
                                .isCountdownRunning = remaining > 0});
    }
    if (ticked) {
        LyricsPresentationState::Changes changes{.draftCustomSlides = slides};
        // In edit mode the live list is left out of this change. Otherwise it is replaced by the
        // whole draft list, not just by the slides that ticked.
        if (!state().isEditMode())
            changes.liveCustomSlides = slides;
        setState(state().copyWith(changes));
    }
    // Runs after setState so that it sees the flags just written, and also when nothing ticked,
    // which ends a timer with no work left.
    stopCountdownTimerIfIdle();
}

Milliseconds LyricsPresentationNotifier::readLastCountdownDuration() const
{
    const auto stored = m_preferences->getInt(kLastCountdownDurationPreference);
    // Half an hour when nothing is stored. A stored 0 is kept, and values outside 0 to a day are
    // clamped.
    return wholeSeconds(stored ? std::clamp<qint64>(*stored, 0, 86400) : 1800);
}

} // namespace melodeck
