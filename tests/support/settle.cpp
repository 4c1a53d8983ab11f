#include "settle.h"

#include "async/work_in_flight.h"
#include "idle_frames.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace melodeck::test {

namespace {

// What the registry itself runs on the next round.
bool registryBusy(TestRegistry &registry)
{
    return registry.container->scheduler().hasQueuedTasks() ||
           registry.clock.timersDueWithin(Milliseconds(0)) > 0;
}

// What comes from outside the main thread or from the service's sockets.
bool awaitingOthers(const FakeService *service)
{
    const int keptWaiting = service ? service->keptWaiting() : 0;
    return WorkInFlight::count() > keptWaiting || (service && service->hasAnswersToWrite());
}

} // namespace

bool settleRegistry(TestRegistry &registry, const FakeService *service,
                    std::chrono::milliseconds timeout)
{
    // Wakes the wait below at the deadline when nothing else does.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeout);
    // Two quiet rounds in a row: the second runs what the first one's last task queued.
    int quietRounds = 0;
    while (quietRounds < 2) {
        registry.container->scheduler().flush();
        registry.clock.advance(Milliseconds(0));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool busy = registryBusy(registry);
        const bool awaiting = awaitingOthers(service);
        if (!busy && !awaiting) {
            ++quietRounds;
            continue;
        }
        quietRounds = 0;
        if (!deadline.isActive())
            return false;
        // Until the next event: an answer from the network thread, a delayed reply's timer.
        if (!busy)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool letTransitionsRun(TestRegistry &registry, const FakeService *service,
                       std::chrono::milliseconds span, std::chrono::milliseconds step)
{
    if (!settleRegistry(registry, service))
        return false;
    for (auto moved = std::chrono::milliseconds(0); moved < span; moved += step) {
        registry.clock.advance(step);
        if (!settleRegistry(registry, service))
            return false;
        QTest::qWait(16); // a frame of real time: the windows lay out and draw alongside
    }
    return waitUntilEveryWindowSettled() && settleRegistry(registry, service);
}

} // namespace melodeck::test
