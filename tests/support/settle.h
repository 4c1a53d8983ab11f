#pragma once

#include "fake_service.h"
#include "test_registry.h"

#include <chrono>

namespace melodeck::test {

// Runs what is pending until nothing is: the registry's scheduler queue, the clock's timers due
// now, the program's requests out to the service and its work on the thread pool
// (WorkInFlight), and what `service` still has to write (a delayed answer, a frame). A request
// the service keeps unanswered on purpose (held, stalled) is not waited for. The clock does not
// move. False when something is still pending after `timeout`.
bool settleRegistry(TestRegistry &registry, const FakeService *service = nullptr,
                    std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Lets the transitions run out: the registry's clock moves `span` on in `step`s, the registry
// settled after each and a frame of real time let go by, so that what the windows lay out and
// animate on the real clock keeps pace with what animates on the registry's (animated lists,
// toasts), as both clocks do in the program; then every shown window settles. What a click into
// a dialog that just opened, or a screenshot, waits for.
bool letTransitionsRun(TestRegistry &registry, const FakeService *service = nullptr,
                       std::chrono::milliseconds span = std::chrono::milliseconds(400),
                       std::chrono::milliseconds step = std::chrono::milliseconds(50));

} // namespace melodeck::test
