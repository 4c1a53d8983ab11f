#pragma once

#include <QObject>

#include <memory>

namespace melodeck {

class CancelTokenSignal : public QObject
{
    Q_OBJECT
public:
    bool isCancelled() const { return m_cancelled; }
    void cancel();

Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
};

// A handle the caller keeps to cancel one request; copies share the same state.
// A request cancelled before or while it runs fails with the kind "cancelled".
class CancelToken
{
public:
    CancelToken() : m_signal(std::make_shared<CancelTokenSignal>()) {}

    void cancel() const { m_signal->cancel(); }
    bool isCancelled() const { return m_signal->isCancelled(); }
    // Emits cancelled() once, when cancel() is first called.
    CancelTokenSignal *signal() const { return m_signal.get(); }

private:
    std::shared_ptr<CancelTokenSignal> m_signal;
};

} // namespace melodeck
