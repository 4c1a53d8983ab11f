#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>

namespace melodeck::test {

// The first item named `objectName` under `root` (itself included), or null.
QQuickItem *findItem(QQuickItem *root, const QString &objectName);

// Saves a screen under $MELODECK_SCREENSHOT_DIR so anyone can look at it; nothing
// when the variable is unset.
void saveScreenshot(const QImage &image, const QString &name);

} // namespace melodeck::test
