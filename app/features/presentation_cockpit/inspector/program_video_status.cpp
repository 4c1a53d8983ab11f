/*
 * Keeps the last playback status of the previewed video and sends a custom slide's video its stop
 * once the player has completed. follow() resets this when the video changes; each status passes
 * the stop rule first and is then stored, at once or after the frame being built. Without a
 * notifier the stop rule does nothing, but statuses are still stored.
 */
#include "features/presentation_cockpit/inspector/program_video_status.h"

#include "async/scheduler.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_cockpit/inspector/inspector_selection.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<LyricsPresentationCustomSlide> selectedVideo(const LyricsPresentationState &state)
{
    auto custom = selectedInspectorCustomSlide(state);
    if (!custom || !custom->isVideo())
        return std::nullopt;
    return custom;
}

} // namespace

ProgramVideoStatus::ProgramVideoStatus(std::function<void()> statusChanged)
    : m_statusChanged(std::move(statusChanged))
{
}

void ProgramVideoStatus::setNotifier(LyricsPresentationNotifier *notifier)
{
    m_notifier = notifier;
}

void ProgramVideoStatus::setScheduler(Scheduler *scheduler)
{
    m_scheduler = scheduler;
}

void ProgramVideoStatus::follow(const LyricsPresentationState &state,
                                const std::optional<LyricsPresentationSlide> &given)
{
    std::optional<LyricsPresentationSlide> slide = state.activeRenderableSlide();
    if (!slide)
        slide = given;
    std::optional<Key> key;
    if (slide && slide->videoPath())
        key = Key(slide->setlistSongId(), *slide->videoPath());
    // State changes that leave the video alone must keep its status, so only a different slide id
    // or path resets it.
    if (key == m_videoKey)
        return;
    m_videoKey = key;
    // A flush already scheduled still runs; it finds nothing pending and stores nothing, unless a
    // newer status came in meanwhile.
    m_pending.reset();
    m_stopSent = false;
    store(std::nullopt);
}

void ProgramVideoStatus::handleVideoPlaybackStatusChanged(const Status &status)
{
    // Runs before the equality check, so a repeated completed status can still cause the stop if
    // the slide was marked playing only after the first one.
    syncCompletedVideoState(status);
    if (status == m_status)
        return;
    if (m_building == 0) {
        store(status);
        return;
    }
    // Statuses that arrive during one frame share a single flush, and the last one wins.
    m_pending = status;
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    afterFrame([this] { flushPendingStatus(); });
}

void ProgramVideoStatus::syncCompletedVideoState(const Status &status)
{
    if (!m_notifier)
        return;
    const auto video = selectedVideo(m_notifier->state());
    if (!video)
        return;
    // A player that is running or not at its end re-arms the stop, so a replay gets its own.
    if (!status.isCompleted() || status.isPlaying()) {
        m_stopSent = false;
        return;
    }
    if (m_stopSent || !video->isVideoPlaying())
        return;
    // Set before the step is deferred, so further completed statuses in the same frame don't queue
    // a second stop.
    m_stopSent = true;
    if (m_building == 0)
        sendStopIfStillPlaying();
    else
        afterFrame([this] { sendStopIfStillPlaying(); });
}

void ProgramVideoStatus::sendStopIfStillPlaying()
{
    // The selection may have moved, or the operator stopped it, since the status came.
    if (!m_notifier)
        return;
    const LyricsPresentationState &state = m_notifier->state();
    const auto video = selectedVideo(state);
    if (video && video->isVideoPlaying())
        m_notifier->sendVideoCustomSlideCommand(state.draftCustomSlideIndex(), u"stop"_s);
}

void ProgramVideoStatus::flushPendingStatus()
{
    m_flushScheduled = false;
    const std::optional<Status> pending = std::exchange(m_pending, std::nullopt);
    if (pending && pending != m_status)
        store(pending);
}

void ProgramVideoStatus::afterFrame(std::function<void()> step)
{
    if (!m_scheduler) {
        step();
        return;
    }
    // The weak pointer expires with this object, so a step that outlives it does nothing instead
    // of using destroyed members.
    m_scheduler->afterFrame([shown = std::weak_ptr<bool>(m_shown), step = std::move(step)] {
        if (shown.lock())
            step();
    });
}

void ProgramVideoStatus::store(const std::optional<Status> &status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (m_statusChanged)
        m_statusChanged();
}

} // namespace melodeck
