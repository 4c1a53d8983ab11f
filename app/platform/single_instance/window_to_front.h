#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace melodeck {

// Brings the main window back when a later start hands over: a minimised (or hidden) window
// returns to the state it had before, so a maximised one comes back maximised; a maximised
// or full-screen one stays so; any other is shown normal. Then it is raised and activated.
class WindowToFront : public QObject
{
    Q_OBJECT
public:
    explicit WindowToFront(QWindow &window);

    void bringForward();

private:
    void remember(Qt::WindowState state);

    QPointer<QWindow> m_window;
    Qt::WindowStates m_former;
};

} // namespace melodeck
