#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace melodeck {

// Whether the application is in the foreground; `resumed` fires on every return to it.
class AppLifecycle : public QObject
{
    Q_OBJECT
public:
    enum class State { Resumed, Inactive, Hidden };
    Q_ENUM(State)

    using QObject::QObject;
    virtual State state() const = 0;

Q_SIGNALS:
    void stateChanged(melodeck::AppLifecycle::State state);
    void resumed();
};

// Follows QGuiApplication's application state. Desktop platforms report only active and
// inactive, so hidden comes from the watched main window being minimised or hidden.
class QtAppLifecycle final : public AppLifecycle
{
    Q_OBJECT
public:
    explicit QtAppLifecycle(QObject *parent = nullptr);
    State state() const override { return m_state; }

    void watchWindow(QWindow *window);

private:
    void update();

    QPointer<QWindow> m_window;
    State m_state;
};

} // namespace melodeck
