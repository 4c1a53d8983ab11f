#pragma once

#include <QObject>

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

// Follows QGuiApplication's application state.
class QtAppLifecycle final : public AppLifecycle
{
    Q_OBJECT
public:
    explicit QtAppLifecycle(QObject *parent = nullptr);
    State state() const override { return m_state; }

private:
    State m_state;
};

} // namespace melodeck
