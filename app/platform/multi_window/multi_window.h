#pragma once

#include <QCoroTask>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace melodeck {

// One call between top-level windows: its method, its one argument and the calling window's id
// as the facility knows it (never taken from the argument).
struct WindowMethodCall
{
    QString method;
    QVariant argument;
    qint64 fromWindowId = 0;
};

// A window's answer to calls from other windows; null for a method it does not know.
using WindowMethodHandler = std::function<QCoro::Task<QVariant>(WindowMethodCall)>;

// A window that is not there, or a handler that failed.
class WindowMethodError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The process's top-level windows as one window sees them (the main window is 0). A new
// window is started with one text argument and gets an id; every window answers calls from the
// others through its own handler. Frames are in logical pixels of the window's screen.
class MultiWindow
{
public:
    virtual ~MultiWindow() = default;

    // The id of the window this facility belongs to.
    virtual qint64 windowId() const = 0;
    // Starts a window with the argument (held in memory, so it may be large); its id.
    virtual QCoro::Task<qint64> create(QString argument) = 0;
    virtual void setTitle(qint64 id, const QString &title) = 0;
    virtual void setFrame(qint64 id, const QRectF &frame) = 0;
    virtual void center(qint64 id) = 0;
    virtual void show(qint64 id) = 0;
    // Closes the window (at the next turn of the event loop); throws WindowMethodError for an
    // unknown id.
    virtual QCoro::Task<> close(qint64 id) = 0;
    // Calls the method on window `target` as this window; its reply. Throws WindowMethodError
    // when the window is gone or its handler fails.
    virtual QCoro::Task<QVariant> invoke(qint64 target, QString method, QVariant argument) = 0;
    // This window's handler; an empty one removes it (calls then reply null).
    virtual void setMethodHandler(WindowMethodHandler handler) = 0;
};

} // namespace melodeck
