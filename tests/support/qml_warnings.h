#pragma once

#include <QString>
#include <QStringList>

namespace melodeck::test {

// What the warnings QML writes hold.
QStringList qmlWarningMarkers();

// Keeps every warning whose text holds one of `markers` while installed, so a screen test
// can fail on any QML warning; the messages still reach the previous handler.
void installQmlWarningCollector(QStringList markers = qmlWarningMarkers());
void uninstallQmlWarningCollector();
// The warnings collected since the last clear().
QStringList &qmlWarnings();

} // namespace melodeck::test
