#pragma once

#include <QQuickWindow>
#include <QStringList>

#include <chrono>

namespace melodeck::test {

// What still animates under `root`: each running animation or repeating timer, named by its
// type, its file and the item it belongs to, so a failing check says what keeps drawing.
QStringList runningAnimations(QObject *root);

// How many frames `window` draws over `span` once it has come to rest (no frame for a
// quarter of a second, or 5 s gone by): a screen on which nothing moves draws none.
int framesAtRest(QQuickWindow &window, std::chrono::milliseconds span = std::chrono::seconds(2));

// Waits until the picture of `window` has settled: no transition, finite animation or pending
// one-shot timer runs under it, and it has drawn no frame for a fifth of a second (a Behavior
// draws frames without saying it runs). A busy indicator turning forever does not hold it up.
// What a screenshot or a check of a finished entry or exit waits for. False on timeout.
bool waitUntilSettled(QQuickWindow &window, int timeoutMs = 5000);

// waitUntilSettled for each shown window of the program, for a test that holds none itself.
bool waitUntilEveryWindowSettled(int timeoutMs = 5000);

// Lets `ms` go by so a check after it shows that nothing happened meanwhile. A test that waits
// for what is pending uses settleRegistry (settle.h); any other wait for time says what it waits
// for.
void proveNothingHappensFor(int ms);

} // namespace melodeck::test
