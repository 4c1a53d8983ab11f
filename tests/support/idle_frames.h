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

} // namespace melodeck::test
