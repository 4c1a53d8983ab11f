#pragma once

#include "async/clock.h"
#include "features/lyrics_presentation/lyrics_presentation_output_snapshot.h"
#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"
#include "features/lyrics_presentation/presentation_output_displays.h"
#include "multi_window/multi_window.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

// Where the control window is, for finding the display it is on.
struct PresentationControlWindowBounds
{
    QRectF bounds; // logical pixels
    double devicePixelRatio = 1.0;
    int desktop = 0; // of its screen (DisplayInfo::desktop)
};

// The control side's one output window: opens it floating or full screen on a display, waits
// until it reports ready, sends it the live snapshot and closes it. The output window's notices
// (ready, navigation, video status, closed) arrive through this window's handler; each acts on the
// window that sent it as the facility knows it, never on an id the notice names.
class LyricsPresentationOutputWindowService
{
public:
    using Discover = std::function<PresentationOutputDisplays()>;

    static inline const QString kWindowTitle = QStringLiteral("Melodeck Presentation");
    static constexpr Milliseconds kReadyWait{10000};
    static constexpr Milliseconds kCallTimeout{5000};
    static constexpr Milliseconds kForceCloseTimeout{2000};
    static constexpr Milliseconds kResendDelay{250};

    LyricsPresentationOutputWindowService(std::shared_ptr<MultiWindow> windows, Clock &clock,
                                          Discover discover);
    ~LyricsPresentationOutputWindowService();

    // True once the window shows the snapshot; without a target it floats, with one it is full
    // screen on that display. Every failure is thrown.
    QCoro::Task<bool> open(LyricsPresentationOutputSnapshot snapshot,
                           std::optional<PresentationOutputDisplay> target);
    // Sends the snapshot to the open window; never throws (a failed send discards the window).
    QCoro::Task<> update(LyricsPresentationOutputSnapshot snapshot);
    // Closes the window and forgets it; throws only when the facility cannot close it.
    QCoro::Task<> close();
    // Raises the open window over the control window (which a dialog brought forward) without
    // taking the keys; a window that does not answer is left as it is.
    QCoro::Task<> bringToFront();

    // Set once the window's create call has returned: the output is open.
    std::optional<qint64> currentWindowId() const { return m_currentWindowId; }
    bool isDiscarding() const { return m_discarding; }

    // The control screen's callbacks (the screen shown last receives them).
    void setOnOutputClosed(std::function<void()> callback)
    {
        m_onOutputClosed = std::move(callback);
    }
    void setOnNavigate(std::function<void(int)> callback) { m_onNavigate = std::move(callback); }
    // Each new status of the output's video player, and the last one (none once the output
    // closed or before its video reported).
    void setOnVideoPlaybackStatus(
        std::function<void(const LyricsPresentationVideoPlaybackStatus &)> callback)
    {
        m_onVideoPlaybackStatus = std::move(callback);
    }
    const std::optional<LyricsPresentationVideoPlaybackStatus> &videoPlaybackStatus() const
    {
        return m_videoPlaybackStatus;
    }
    // Installs this window's handler of the output's notices, once.
    void ensureMethodHandler();

private:
    struct ReadyWaiter;
    QCoro::Task<QVariant> handleCall(WindowMethodCall call);
    void handleWindowClosed(qint64 id);
    void markClosed();
    void clearState();
    QCoro::Task<> sendSnapshot(qint64 window, LyricsPresentationOutputSnapshot snapshot);
    void syncWindowFrame(const LyricsPresentationStyle &style, bool force);
    QCoro::Task<QVariant> invokeWindowMethod(qint64 window, QString method, QVariant argument,
                                             Milliseconds timeout);
    QCoro::Task<> configureOutputWindow(qint64 window, PresentationOutputDisplay target);
    QCoro::Task<> discardFailedWindow(qint64 window);
    void resendLater(qint64 window, const LyricsPresentationOutputSnapshot &snapshot);
    QString logPrefix(qint64 window) const;

    std::shared_ptr<MultiWindow> m_windows;
    Clock &m_clock;
    Discover m_discover;
    std::optional<qint64> m_currentWindowId;
    std::optional<QString> m_lastFrameAspectRatioId;
    bool m_placedOnDisplay = false;
    bool m_discarding = false;
    bool m_handlerInstalled = false;
    std::shared_ptr<ReadyWaiter> m_readyWaiter;
    QSet<qint64> m_earlyReadyWindowIds;
    quint64 m_sendGeneration = 0;
    std::function<void()> m_onOutputClosed;
    std::function<void(int)> m_onNavigate;
    std::function<void(const LyricsPresentationVideoPlaybackStatus &)> m_onVideoPlaybackStatus;
    std::optional<LyricsPresentationVideoPlaybackStatus> m_videoPlaybackStatus;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The control window's bounds (by default the process's main window).
extern const Provider<std::function<PresentationControlWindowBounds()>>
    presentationControlWindowBoundsProvider;
// The process's service on this registry's window facility and clock.
extern const Provider<std::shared_ptr<LyricsPresentationOutputWindowService>>
    lyricsPresentationOutputWindowServiceProvider;

} // namespace melodeck
