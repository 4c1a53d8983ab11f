/*
 * Keeps the process's windows in one hub and gives each window a facility that acts under its own
 * id. The hub owns the started windows and holds the call handlers, both keyed by id, while the
 * main window is id 0 and is only pointed to. A call between windows waits one turn, looks up the
 * target's handler and awaits its reply. Closing takes a window out of the tables at once but
 * destroys it a turn later.
 */
#include "multi_window/process_multi_window.h"

#include "async/next_turn.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace melodeck {

MultiWindowHub &MultiWindowHub::instance()
{
    static MultiWindowHub hub;
    return hub;
}

void MultiWindowHub::setMainWindow(QWindow *window)
{
    m_mainWindow = window;
}

qint64 MultiWindowHub::start(const QString &argument)
{
    if (!m_starter)
        throw WindowMethodError("This program cannot start another window");
    // Taken before the starter runs, so a failed start uses up its id and no id is given out
    // twice.
    const qint64 id = m_nextId++;
    std::unique_ptr<HostedWindow> hosted = m_starter(id, argument);
    if (!hosted || !hosted->window())
        throw WindowMethodError("The window could not be started");
    // Only from here on do contains and window know the id; a call to it while the starter runs
    // finds no window.
    m_hosted.insert(id, std::shared_ptr<HostedWindow>(std::move(hosted)));
    return id;
}

QWindow *MultiWindowHub::window(qint64 id) const
{
    // A QPointer, so this turns null once the main window is destroyed.
    if (id == 0)
        return m_mainWindow.data();
    const auto hosted = m_hosted.value(id);
    return hosted ? hosted->window() : nullptr;
}

void MultiWindowHub::close(qint64 id)
{
    // Out of the tables first, so nothing can reach the window by id while it waits to be
    // destroyed.
    std::shared_ptr<HostedWindow> hosted = m_hosted.take(id);
    m_handlers.remove(id);
    if (!hosted)
        return;
    if (QWindow *window = hosted->window())
        window->hide();
    // The window's own screens may be on the stack: the engine goes once they have returned.
    m_closing.append(std::move(hosted));
    QTimer::singleShot(0, qApp, [this] { m_closing.clear(); });
}

void MultiWindowHub::closeAll()
{
    // The table is emptied before any window is destroyed, so code that runs meanwhile finds none
    // of them. They go when this local does, at the end of the method.
    const auto hosted = std::exchange(m_hosted, {});
    for (auto it = hosted.cbegin(); it != hosted.cend(); ++it)
        m_handlers.remove(it.key());
    m_closing.clear();
}

void MultiWindowHub::setHandler(qint64 id, WindowMethodHandler handler)
{
    if (handler)
        m_handlers.insert(id, std::move(handler));
    else
        m_handlers.remove(id);
}

QCoro::Task<QVariant> MultiWindowHub::invoke(qint64 from, qint64 target, QString method,
                                             QVariant argument)
{
    if (!contains(target))
        throw WindowMethodError("No window " + std::to_string(target));
    co_await NextTurn();
    // Checked again, because the target may have closed while the call waited for its turn.
    if (!contains(target))
        throw WindowMethodError("Window " + std::to_string(target) + " has closed");
    // A copy, so the target may replace or remove its handler while this call is still suspended
    // in it.
    const WindowMethodHandler handler = m_handlers.value(target);
    if (!handler)
        co_return QVariant();
    WindowMethodCall call{std::move(method), std::move(argument), from};
    try {
        auto answering = handler(std::move(call));
        QVariant reply = co_await answering;
        co_return reply;
    } catch (const WindowMethodError &) {
        // Passed on unchanged; the catch below would take it too and wrap it again.
        throw;
    } catch (const std::exception &error) {
        throw WindowMethodError(error.what());
    }
}

ProcessMultiWindow::~ProcessMultiWindow() = default;

QWindow *ProcessMultiWindow::require(qint64 id) const
{
    QWindow *window = m_hub.window(id);
    if (window == nullptr)
        throw WindowMethodError("No window " + std::to_string(id));
    return window;
}

QCoro::Task<qint64> ProcessMultiWindow::create(QString argument)
{
    co_return m_hub.start(argument);
}

void ProcessMultiWindow::setTitle(qint64 id, const QString &title)
{
    require(id)->setTitle(title);
}

void ProcessMultiWindow::setFrame(qint64 id, const QRectF &frame)
{
    // Rounds outward to whole pixels: x 10.5 with width 100 becomes x 10 with width 101.
    require(id)->setGeometry(frame.toAlignedRect());
}

void ProcessMultiWindow::center(qint64 id)
{
    QWindow *window = require(id);
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = window->geometry();
    // The available area leaves out taskbars and docks. Only the position changes, not the size.
    frame.moveCenter(screen->availableGeometry().center());
    window->setGeometry(frame);
}

void ProcessMultiWindow::show(qint64 id)
{
    require(id)->show();
}

QCoro::Task<> ProcessMultiWindow::close(qint64 id)
{
    // The hub silently ignores an unknown id, so the error is raised here. The main window cannot
    // be closed this way.
    if (id == 0 || !m_hub.contains(id))
        throw WindowMethodError("No window " + std::to_string(id) + " to close");
    m_hub.close(id);
    co_return;
}

QCoro::Task<QVariant> ProcessMultiWindow::invoke(qint64 target, QString method, QVariant argument)
{
    auto calling = m_hub.invoke(m_ownId, target, std::move(method), std::move(argument));
    QVariant reply = co_await calling;
    co_return reply;
}

void ProcessMultiWindow::setMethodHandler(WindowMethodHandler handler)
{
    m_hub.setHandler(m_ownId, std::move(handler));
}

} // namespace melodeck
