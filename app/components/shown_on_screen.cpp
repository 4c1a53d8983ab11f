/*
 * Tracks whether one item can be seen and signals only when the answer flips. setItem() connects
 * to the item, and watchWindow() moves the window connections along when the item enters another
 * window. Both end in check(), which compares a fresh isShown() with the stored flag; visibility
 * signals and animated frames lead there too.
 */
#include "components/shown_on_screen.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace melodeck {

namespace {

void disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}

} // namespace

ShownOnScreen::ShownOnScreen(QObject *parent) : QObject(parent) {}

bool ShownOnScreen::isShown(const QQuickItem *item)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window || !item->isVisible() || !window->isVisible() || !window->isExposed() ||
        window->visibility() == QWindow::Minimized)
        return false;
    // From here on everything is in scene coordinates; a rotated item counts by the upright box
    // around it.
    QRectF seen = item->mapRectToScene(item->boundingRect())
                      .intersected(QRectF(0, 0, window->width(), window->height()));
    // The walk starts at the item itself, so its own opacity and clip count. isVisible() already
    // takes the parents into account, but opacity() is each item's own value, so every ancestor
    // has to be asked.
    for (const QQuickItem *at = item; at && !seen.isEmpty(); at = at->parentItem()) {
        if (at->opacity() <= 0)
            return false;
        if (at->clip())
            seen = seen.intersected(at->mapRectToScene(at->clipRect()));
    }
    return !seen.isEmpty();
}

void ShownOnScreen::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    // Otherwise the former item's signals would go on driving this object.
    disconnectAll(m_itemConnections);
    m_item = item;
    if (item) {
        m_itemConnections = {
            connect(item, &QQuickItem::visibleChanged, this, &ShownOnScreen::check),
            connect(item, &QQuickItem::windowChanged, this, &ShownOnScreen::watchWindow),
            connect(item, &QObject::destroyed, this, [this] {
                // With m_item null, watchWindow() finds no window, drops the window connections
                // and lets check() turn `shown` false.
                m_item.clear();
                watchWindow();
            })};
    }
    Q_EMIT itemChanged();
    watchWindow();
}

void ShownOnScreen::watchWindow()
{
    QQuickWindow *window = m_item ? m_item->window() : nullptr;
    // While the window stays the same its connections are kept, so check() is not connected a
    // second time.
    if (window != m_window) {
        disconnectAll(m_windowConnections);
        m_window = window;
        if (window) {
            m_windowConnections = {
                connect(window, &QWindow::visibilityChanged, this, &ShownOnScreen::check),
                // On the thread of the screens whichever loop draws.
                connect(window, &QQuickWindow::afterAnimating, this, &ShownOnScreen::check)};
        }
    }
    check();
}

void ShownOnScreen::check()
{
    const bool shown = isShown(m_item);
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

} // namespace melodeck
