/*
 * Reduces the activity of many set lists to one on/off answer and sends its changes to the
 * platform in turn. setActive queues a value when the answer flips and starts drain unless one is
 * running; drain empties the queue, including values added while it waits.
 */
#include "features/live/application/live_setlist_wake_lock_coordinator.h"

#include "core/failure_summary.h"
#include "platform_providers.h"

Q_LOGGING_CATEGORY(lcLiveWakeLock, "melodeck.live.wake_lock", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

void LiveSetlistWakeLockCoordinator::setActive(qint64 setlistId, bool active)
{
    if (active)
        m_activeSetlistIds.insert(setlistId);
    else
        m_activeSetlistIds.remove(setlistId);
    // With lists 3 and 5 active, removing 3 changes nothing; removing 5 as well queues one
    // switch-off.
    const bool enabled = !m_activeSetlistIds.isEmpty();
    if (enabled == m_wakeLockEnabled)
        return;
    m_wakeLockEnabled = enabled;
    m_pending.push_back(enabled);
    if (!m_draining) {
        // The task starts at once and runs on after its handle is dropped, so m_draining is
        // already set when this returns.
        auto task = drain();
        static_cast<void>(task);
    }
}

QCoro::Task<void> LiveSetlistWakeLockCoordinator::drain()
{
    // Keeps the coordinator alive until the queue is empty, even if its last owner lets go during
    // a wait.
    const auto self = shared_from_this();
    m_draining = true;
    while (!m_pending.empty()) {
        const bool enabled = m_pending.front();
        m_pending.pop_front();
        std::exception_ptr failure;
        try {
            auto toggling = m_toggle(enabled);
            co_await toggling;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            qCWarning(lcLiveWakeLock).noquote()
                << u"Could not "_s + (enabled ? u"enable"_s : u"disable"_s) +
                       u" LIVE screen wake lock: "_s + failureSummary(failure);
        }
    }
    m_draining = false;
}

const Provider<std::shared_ptr<LiveSetlistWakeLockCoordinator>>
    liveSetlistWakeLockCoordinatorProvider{
        u"liveSetlistWakeLockCoordinatorProvider"_s, [](Ref &ref) {
            const std::shared_ptr<WakeLock> lock = ref.read(wakeLockProvider);
            return std::make_shared<LiveSetlistWakeLockCoordinator>(
                [lock](bool enabled) { return lock->setEnabled(enabled); });
        }};

} // namespace melodeck
