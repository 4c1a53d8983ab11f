#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>

#include <functional>

namespace melodeck::test {

// The first item named `objectName` under `root` (itself included), or null.
QQuickItem *findItem(QQuickItem *root, const QString &objectName);

// The first visible item named `objectName` under `root` (itself included), or null:
// the one on screen where a closed popup or a hidden page holds another.
QQuickItem *findVisibleItem(QQuickItem *root, const QString &objectName);

// Calls `visitor` for `root` and every item under it.
void visitItems(QQuickItem *root, const std::function<void(QQuickItem *)> &visitor);

// The non-empty `text` of every visible item under `root`, in tree order.
QStringList visibleTexts(QQuickItem *root);

// How many items named `name` under `root` are visible.
int countVisible(QQuickItem *root, const QString &name);

// The centre of `item` in its window, where a click lands on it.
QPoint centreOf(QQuickItem *item);

// Waits until `item` stays in one place, no view it scrolls in moves and no navigator it is
// on is in a transition: a press on a moving view only stops it, a navigator in a transition
// takes every press, and a click aimed at a sliding item misses. False on timeout.
bool waitUntilStill(QQuickItem *item, int timeoutMs = 5000);

// Saves a screen under $MELODECK_SCREENSHOT_DIR so anyone can look at it; nothing
// when the variable is unset.
void saveScreenshot(const QImage &image, const QString &name);

} // namespace melodeck::test
