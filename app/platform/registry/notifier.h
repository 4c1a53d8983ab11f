#pragma once

#include "registry/ref.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace melodeck {

// Base of every state holder: a QObject so screens can bind to it, created and
// disposed by the registry. After every co_await a holder checks `alive` (or
// `mounted()`) before touching its state; a disposed holder publishes nothing.
class NotifierBase : public QObject
{
    Q_OBJECT
public:
    bool mounted() const { return !m_disposed; }

    // A handle that stays valid after the holder is gone and says whether it is still mounted.
    class AliveGuard
    {
    public:
        explicit AliveGuard(const NotifierBase *holder) : m_holder(holder) {}
        explicit operator bool() const { return m_holder && m_holder->mounted(); }

    private:
        QPointer<const NotifierBase> m_holder;
    };
    AliveGuard aliveGuard() const { return AliveGuard(this); }

Q_SIGNALS:
    void stateChanged();

protected:
    explicit NotifierBase(Ref &ref) : m_ref(ref) {}
    // Valid while mounted.
    Ref &ref() { return m_ref; }

private:
    template <typename N> friend class NotifierElement;
    void markDisposed() { m_disposed = true; }

    Ref m_ref;
    bool m_disposed = false;
};

// A state holder whose state is an immutable value of type S, replaced whole.
template <typename S> class Notifier : public NotifierBase
{
public:
    using State = S;

    const S &state() const { return m_state; }

protected:
    Notifier(Ref &ref, S initial) : NotifierBase(ref), m_state(std::move(initial)) {}

    // Publishes `next` when it differs from the current state.
    void setState(S next)
    {
        if constexpr (requires(const S &a, const S &b) { a == b; }) {
            if (next == m_state)
                return;
        }
        publish(std::move(next));
    }

    // Publishes `next` even when equal: event holders notify on every publish.
    void publish(S next)
    {
        if (!mounted())
            return;
        S previous = std::exchange(m_state, std::move(next));
        if (m_onChange)
            m_onChange(previous);
        Q_EMIT stateChanged();
    }

private:
    template <typename N> friend class NotifierElement;

    S m_state;
    std::function<void(const S &previous)> m_onChange;
};

} // namespace melodeck
