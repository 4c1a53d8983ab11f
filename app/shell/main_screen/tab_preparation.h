#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

namespace melodeck {

// Compiles the screens of tabs not opened yet, one after another on the engine's loader
// thread: a tab's first open then makes its objects without loading its types first. Ends
// early when the engine goes.
QCoro::Task<> prepareTabScreens(QPointer<QQmlEngine> engine, QList<QUrl> screens);

} // namespace melodeck
