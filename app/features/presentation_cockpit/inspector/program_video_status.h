#pragma once

#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace melodeck {

class LyricsPresentationNotifier;
class LyricsPresentationSlide;
class LyricsPresentationState;
class Scheduler;

// The program column's hold on the previewed video's player: its last status, and the rule
// that a video custom slide whose player ran to its end is sent "stop" once per playback, so
// the slide is no longer marked playing and its button offers play again. While the column is
// building a frame (publishing a change the preview redraws from), a status waits until after
// that frame, and so does the stop: it never reaches the presentation from inside its own
// notification.
class ProgramVideoStatus
{
public:
    using Status = LyricsPresentationVideoPlaybackStatus;
    // The previewed video: its slide's set-list song id (a custom slide's id negated) and path.
    using Key = std::pair<qint64, QString>;

    // `statusChanged` runs whenever the stored status is replaced or cleared.
    explicit ProgramVideoStatus(std::function<void()> statusChanged);
    ProgramVideoStatus(const ProgramVideoStatus &) = delete;
    ProgramVideoStatus &operator=(const ProgramVideoStatus &) = delete;

    // Where the stop goes; the state is read from it again when the stop is sent.
    void setNotifier(LyricsPresentationNotifier *notifier);
    // Where the post-frame steps go; without one they run at once.
    void setScheduler(Scheduler *scheduler);

    // New inputs: another video (or none) forgets the status, the pending one and the stop
    // sent. `given` is the slide the preview shows when the state renders none.
    void follow(const LyricsPresentationState &state,
                const std::optional<LyricsPresentationSlide> &given);

    void handleVideoPlaybackStatusChanged(const Status &status);

    const std::optional<Status> &status() const { return m_status; }

    // Marks a frame being built for as long as it lives.
    class FrameBuild
    {
    public:
        explicit FrameBuild(int &depth) : m_depth(depth) { ++m_depth; }
        ~FrameBuild() { --m_depth; }
        FrameBuild(const FrameBuild &) = delete;
        FrameBuild &operator=(const FrameBuild &) = delete;

    private:
        int &m_depth;
    };
    [[nodiscard]] FrameBuild buildingFrame() { return FrameBuild(m_building); }

private:
    void syncCompletedVideoState(const Status &status);
    void sendStopIfStillPlaying();
    void flushPendingStatus();
    void afterFrame(std::function<void()> step);
    void store(const std::optional<Status> &status);

    std::function<void()> m_statusChanged;
    QPointer<LyricsPresentationNotifier> m_notifier;
    QPointer<Scheduler> m_scheduler;
    std::optional<Status> m_status;
    std::optional<Status> m_pending;
    std::optional<Key> m_videoKey;
    bool m_flushScheduled = false;
    bool m_stopSent = false;
    int m_building = 0;
    // Post-frame steps run only while the column is still shown.
    std::shared_ptr<bool> m_shown = std::make_shared<bool>(true);
};

} // namespace melodeck
