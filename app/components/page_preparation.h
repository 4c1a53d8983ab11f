#pragma once

#include <QCoroTask>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

namespace melodeck {

// Compiles a page and every type it uses on the engine's loader thread and keeps them for the
// engine's life, so that the page's first opening in a process finds them in the engine's
// cache instead of loading them before its first frame. Makes no object and sends nothing;
// true once compiled. Again for the same page on the same engine, it compiles nothing more.
QCoro::Task<bool> preparePage(QQmlEngine &engine, QUrl page);

// The component preparePage keeps for that page on that engine; null before it was asked.
QQmlComponent *preparedPage(QQmlEngine &engine, const QUrl &page);

} // namespace melodeck
