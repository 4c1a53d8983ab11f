#include "components/dialog_window.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace melodeck {

void bringDialogWindowForward(QWindow *window)
{
    if (window == nullptr || !window->isVisible())
        return;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const bool another = std::any_of(windows.cbegin(), windows.cend(), [window](QWindow *other) {
        return other != window && other->isVisible() && other->type() == Qt::Window &&
               other->transientParent() != window;
    });
    // Alone, the window the user works in is already in front; a dialog then takes nothing
    // from another program.
    if (!another)
        return;
    window->raise();
    window->requestActivate();
}

void DialogWindow::bringForward(QQuickItem *item) const
{
    bringDialogWindowForward(item != nullptr ? item->window() : nullptr);
}

} // namespace melodeck
