/*
 * Merges two sources, Qt's application state and the watched window's visibility, into one state.
 * Signals from either lead to update(), which works the state out anew and announces it only when
 * it differs.
 */
#include "lifecycle/app_lifecycle.h"

#include <QGuiApplication>

namespace melodeck {

namespace {

AppLifecycle::State fromQt(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycle::State::Resumed;
    case Qt::ApplicationInactive:
        return AppLifecycle::State::Inactive;
    default:
        return AppLifecycle::State::Hidden;
    }
}

bool isOutOfSight(const QWindow *window)
{
    const QWindow::Visibility visibility = window->visibility();
    return visibility == QWindow::Minimized || visibility == QWindow::Hidden;
}

} // namespace

QtAppLifecycle::QtAppLifecycle(QObject *parent)
    : AppLifecycle(parent), m_state(fromQt(QGuiApplication::applicationState()))
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &QtAppLifecycle::update);
}

void QtAppLifecycle::watchWindow(QWindow *window)
{
    // Without this the former window would go on triggering updates.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &QtAppLifecycle::update);
    // The new window may already be minimised, or the old one may have been, so the state is
    // worked out at once.
    update();
}

void QtAppLifecycle::update()
{
    // A minimised window counts as hidden even while Qt calls the application active.
    const State next = m_window && isOutOfSight(m_window)
                           ? State::Hidden
                           : fromQt(QGuiApplication::applicationState());
    if (next == m_state)
        return;
    // Stored before the signals, so a slot that asks state() gets the new value.
    m_state = next;
    Q_EMIT stateChanged(next);
    if (next == State::Resumed)
        Q_EMIT resumed();
}

} // namespace melodeck
