/*
 * Picks a window that belongs to a QML engine, since the dialog is built with that engine; a
 * focused window without one is passed over.
 */
#include "file_chooser/dialog_window.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QWindow>

namespace melodeck {

QWindow *dialogHostWindow()
{
    QWindow *focused = QGuiApplication::focusWindow();
    if (focused && qmlEngine(focused))
        return focused;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && qmlEngine(window))
            return window;
    }
    return nullptr;
}

} // namespace melodeck
