#pragma once

class QObject;

namespace melodeck {

class Clock;

// The clock of the registry a control's screen runs in (tests give it a fake one),
// else the system clock.
Clock &controlClock(const QObject *control);

} // namespace melodeck
