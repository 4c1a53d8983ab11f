#pragma once

#include "multi_window/multi_window.h"

#include <QHash>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>

namespace melodeck {

// A window another window started: what keeps it running. Destroying it ends the window.
class HostedWindow
{
public:
    virtual ~HostedWindow() = default;
    virtual QWindow *window() const = 0;
};

// Starts a window with the given id and argument; throws when it cannot.
using HostedWindowStarter =
    std::function<std::unique_ptr<HostedWindow>(qint64 id, const QString &argument)>;

// The process's windows: every engine instance of this process reaches the others through it,
// so arguments and calls never leave memory.
class MultiWindowHub
{
public:
    static MultiWindowHub &instance();

    // How `create` starts a window (set once by the start-up).
    void setStarter(HostedWindowStarter starter) { m_starter = std::move(starter); }
    // The main window (id 0) as the start-up made it.
    void setMainWindow(QWindow *window);

    qint64 start(const QString &argument);
    QWindow *window(qint64 id) const;
    bool contains(qint64 id) const { return id == 0 || m_hosted.contains(id); }
    // Ends a started window at the next turn (its own handlers may be running).
    void close(qint64 id);
    // Ends every started window now: the main window's runtime is going.
    void closeAll();
    void setHandler(qint64 id, WindowMethodHandler handler);
    QCoro::Task<QVariant> invoke(qint64 from, qint64 target, QString method, QVariant argument);

private:
    HostedWindowStarter m_starter;
    QPointer<QWindow> m_mainWindow;
    qint64 m_nextId = 1;
    QHash<qint64, std::shared_ptr<HostedWindow>> m_hosted;
    QList<std::shared_ptr<HostedWindow>> m_closing;
    QHash<qint64, WindowMethodHandler> m_handlers;
};

// The facility of one window of this process.
class ProcessMultiWindow final : public MultiWindow
{
public:
    explicit ProcessMultiWindow(qint64 ownId, MultiWindowHub &hub = MultiWindowHub::instance())
        : m_ownId(ownId), m_hub(hub)
    {
    }
    ~ProcessMultiWindow() override;

    qint64 windowId() const override { return m_ownId; }
    QCoro::Task<qint64> create(QString argument) override;
    void setTitle(qint64 id, const QString &title) override;
    void setFrame(qint64 id, const QRectF &frame) override;
    void center(qint64 id) override;
    void show(qint64 id) override;
    QCoro::Task<> close(qint64 id) override;
    QCoro::Task<QVariant> invoke(qint64 target, QString method, QVariant argument) override;
    void setMethodHandler(WindowMethodHandler handler) override;

private:
    QWindow *require(qint64 id) const;

    qint64 m_ownId;
    MultiWindowHub &m_hub;
};

} // namespace melodeck
