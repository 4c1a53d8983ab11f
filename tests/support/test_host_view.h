#pragma once

#include <QByteArray>
#include <QQuickView>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace melodeck {
class ProviderContainer;
}

namespace melodeck::test {

// The QML of a root navigator like the program's: a StackView on the page background that
// is NavigatorKey's navigator while it lives. `imports` are added to the module imports,
// `members` (the functions that open the screens under test, their components) go inside.
QByteArray navigatorHostQml(const QByteArray &imports, const QByteArray &members);

// Loads `source` into `view` with the container's holders reachable from QML (the program's
// modules under "qrc:/"), `properties` set on the root as it is made, and shows it until it
// is exposed: `size` large with the root following the window, or, for an empty size, as
// large as the root item. False, after a failed check, when the page does not load.
bool showScreen(QQuickView &view, ProviderContainer &container, const QUrl &source, QSize size = {},
                const QVariantMap &properties = {});
// The same in a new window; null after a failed check.
std::unique_ptr<QQuickView> showScreen(ProviderContainer &container, const QUrl &source,
                                       QSize size = {}, const QVariantMap &properties = {});

// The same for a page written in `qml`, named `name` in messages.
bool showScreenQml(QQuickView &view, ProviderContainer &container, const QByteArray &qml,
                   const QString &name, QSize size);

// A 1280 × 800 window showing `qml` (named `name` in messages), with the container's
// holders reachable from QML, shown and exposed. Null, after a failed check, when the QML
// does not load.
std::unique_ptr<QQuickView> showHostView(ProviderContainer &container, const QByteArray &qml,
                                         const QString &name);

} // namespace melodeck::test
