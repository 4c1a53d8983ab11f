#pragma once

#include "registry/provider.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QSet>

#include <deque>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcLiveWakeLock)

namespace melodeck {

// Keeps the screen on exactly while at least one set list's live state holds a session. The
// platform hears of each change of the overall answer once, one request at a time and in
// order, so it ends in the last requested state; a failed request is logged and the later
// ones still go out.
//
//   coordinator->setActive(setlistId, state.hasSession());   // after every change
//   coordinator->setActive(setlistId, false);                // when the holder goes
class LiveSetlistWakeLockCoordinator
    : public std::enable_shared_from_this<LiveSetlistWakeLockCoordinator>
{
public:
    using Toggle = std::function<QCoro::Task<void>(bool enabled)>;

    explicit LiveSetlistWakeLockCoordinator(Toggle toggle) : m_toggle(std::move(toggle)) {}

    void setActive(qint64 setlistId, bool active);
    bool wakeLockEnabled() const { return m_wakeLockEnabled; }

private:
    QCoro::Task<void> drain();

    Toggle m_toggle;
    QSet<qint64> m_activeSetlistIds;
    std::deque<bool> m_pending;
    bool m_draining = false;
    bool m_wakeLockEnabled = false;
};

// One per registry, over the platform's wakeLockProvider.
extern const Provider<std::shared_ptr<LiveSetlistWakeLockCoordinator>>
    liveSetlistWakeLockCoordinatorProvider;

} // namespace melodeck
