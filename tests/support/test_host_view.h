#pragma once

#include <QByteArray>
#include <QQuickView>
#include <QString>

#include <memory>

namespace melodeck {
class ProviderContainer;
}

namespace melodeck::test {

// The QML of a root navigator like the program's: a StackView on the page background that
// is NavigatorKey's navigator while it lives. `imports` are added to the module imports,
// `members` (the functions that open the screens under test, their components) go inside.
QByteArray navigatorHostQml(const QByteArray &imports, const QByteArray &members);

// A 1280 × 800 window showing `qml` (named `name` in messages), with the container's
// holders reachable from QML, shown and exposed. Null, after a failed check, when the QML
// does not load.
std::unique_ptr<QQuickView> showHostView(ProviderContainer &container, const QByteArray &qml,
                                         const QString &name);

} // namespace melodeck::test
