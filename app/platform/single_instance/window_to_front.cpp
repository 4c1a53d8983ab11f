/*
 * Remembers the window's last state other than minimised and falls back on it when the window has
 * to be shown again.
 */
#include "single_instance/window_to_front.h"

namespace melodeck {

WindowToFront::WindowToFront(QWindow &window)
    : m_window(&window), m_former(window.windowStates() & ~Qt::WindowMinimized)
{
    connect(&window, &QWindow::windowStateChanged, this, &WindowToFront::remember);
}

void WindowToFront::remember(Qt::WindowState state)
{
    if (state != Qt::WindowMinimized)
        m_former = state;
}

void WindowToFront::bringForward()
{
    if (!m_window)
        return;
    QWindow &window = *m_window;
    Qt::WindowStates target = window.windowStates();
    if (target.testFlag(Qt::WindowMinimized) || !window.isVisible()) {
        // Some platforms keep the maximised flag beside the minimised one.
        target &= ~Qt::WindowMinimized;
        // If the window was maximised and now reports only the minimised flag, nothing is left
        // here and the remembered maximised state is used.
        if (!target.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen))
            target = m_former;
    }
    // Full screen is tested first, so it wins when both flags are set.
    if (target.testFlag(Qt::WindowFullScreen))
        window.showFullScreen();
    else if (target.testFlag(Qt::WindowMaximized))
        window.showMaximized();
    else
        window.showNormal();
    window.raise();
    window.requestActivate();
}

} // namespace melodeck
